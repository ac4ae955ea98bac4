#pragma once
// "Proteções ao Crédito": the credit-protection bodies the customer is registered with
// (managerial data).
#include "registers/parties/customers/GrupoFilhoCliente.h"

class TPainelProtecoesCli : public TGrupoFilhoCliente {
    Q_OBJECT
public:
    TPainelProtecoesCli(TDMCli *dm, QWidget *pai);

    QLineEdit *EditCliPCredCod = nullptr, *EditPCredDes = nullptr, *EditCliPCredObs = nullptr;
    QToolButton *bbPCred = nullptr;

protected:
    bool localizar(const QString &chave) override;
    void carregar() override;
    void gravar() override;
    QString chaveDaLinha() const override;
};
