#pragma once
#include <QWidget>
class TFormAjuste : public QWidget {
public:
    void gravar();
    void consultar();
};
