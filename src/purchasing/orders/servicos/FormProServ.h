#pragma once
// "Cadastro de Serviços" (formproserv): the services that service invoices and utility bills
// name in their items.
#include "framework/crud/FormCRUDModulo.h"
#include "framework/forms/InstanciaJanela.h"
#include "purchasing/orders/servicos/DmProServ.h"

class QLineEdit;

class TFormProServ;
inline TFormProServ *FormProServ = nullptr;

class TFormProServ : public TFormCRUDModulo<TDmProServ> {
    Q_OBJECT
public:
    explicit TFormProServ(QWidget *pai = nullptr);

    QLineEdit *DBEditDes = nullptr, *DBEditUn = nullptr, *DBEditRef = nullptr, *DBEditNCM = nullptr, *DBEditVl = nullptr;

private:
    TInstanciaJanela<TFormProServ> m_instancia{FormProServ, this};
};
