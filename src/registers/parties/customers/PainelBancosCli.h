#pragma once
// "Bancárias": the customer's bank references, found by the bank code.
#include "registers/parties/customers/GrupoFilhoCliente.h"

class TPainelBancosCli : public TGrupoFilhoCliente {
    Q_OBJECT
public:
    TPainelBancosCli(TDMCli *dm, QWidget *pai);

    QLineEdit *EditCliBanBanCod = nullptr, *EditBanDes = nullptr, *EditCliBanAg = nullptr, *EditCliBanCC = nullptr,
              *EditCliBanFone = nullptr, *EditCliBanContato = nullptr, *EditCliBanObs = nullptr;
    QToolButton *bbBan = nullptr;

protected:
    bool localizar(const QString &chave) override;
    void carregar() override;
    void gravar() override;
    QString chaveDaLinha() const override;
};
