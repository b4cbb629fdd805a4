#include "app/MainForm.h"
#include "app/Wiring.h"
#include "pages/Navigation.h"

#include <QPushButton>

void WireNavigation(Form主页& f) {
    for (int i = 0; i < kPageSlots; ++i) {
        QObject::connect(f.Comm下页[i], &QPushButton::clicked, &f,
                         [&f, i] { Comm下页_Click(f, i); });
        QObject::connect(f.Comman上页[i], &QPushButton::clicked, &f,
                         [&f, i] { Comman上页_Click(f, i); });
    }
}
