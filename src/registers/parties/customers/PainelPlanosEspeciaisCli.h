#pragma once
// "Planos de Pagamento Especiais": special payment plans granted to the customer, stamped
// with who added or changed them and when; managerial data.
#include "registers/parties/customers/GrupoFilhoCliente.h"

class TPainelPlanosEspeciaisCli : public TGrupoFilhoCliente {
    Q_OBJECT
public:
    TPainelPlanosEspeciaisCli(TDMCli *dm, QWidget *pai);

    QLineEdit *EditCliPlPgCod = nullptr, *EditPlPgDes = nullptr, *EditConfirmaPlPg = nullptr;
    QToolButton *bbPlPg = nullptr, *bbNovoPlPg = nullptr;

protected:
    bool localizar(const QString &chave) override;
    void gravar() override;
    QString chaveDaLinha() const override;
};
