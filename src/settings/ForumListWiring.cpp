#include "settings/ForumListWiring.h"

#include "form/Form.h"
#include "settings/ForumListEditor.h"

#include <QLineEdit>
#include <QPushButton>

void WireForumListEditor(Form主页& f) {
    for (int i = 0; i < int(f.Text2.size()); ++i)
        QObject::connect(f.Text2[i], &QLineEdit::textChanged, &f, [&f, i] { Text2_Change(f, i); });
    for (int i = 0; i < int(f.Text3.size()); ++i)
        QObject::connect(f.Text3[i], &QLineEdit::textChanged, &f, [&f, i] { Text3_Change(f, i); });
    for (int i = 0; i < int(f.Command2.size()); ++i)
        QObject::connect(f.Command2[i], &QPushButton::clicked, &f,
                         [&f, i] { Command2_Click(f, i); });
}
