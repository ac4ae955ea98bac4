#pragma once
// "Tipos de Cobrança": the customer's charge types in order of preference (1 the main one);
// managerial data.
#include "registers/parties/customers/GrupoFilhoCliente.h"

class TPainelTiposCobrancaCli : public TGrupoFilhoCliente {
    Q_OBJECT
public:
    TPainelTiposCobrancaCli(TDMCli *dm, QWidget *pai);

    QLineEdit *EditCliTCCod = nullptr, *EditTCDes = nullptr, *EditCliTCSeq = nullptr;
    QToolButton *bbTC = nullptr, *bbNovoTC = nullptr;

protected:
    bool localizar(const QString &chave) override;
    void carregar() override;
    void excluir() override;
    void gravar() override;
    QString chaveDaLinha() const override;
};
