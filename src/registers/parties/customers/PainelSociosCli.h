/*
 * Declares a child-register panel whose overrides find, load and store the row being edited, with
 * edits for CPF, name and birth date.
 */
#pragma once
// "Sócios": the partners of the customer, by CPF.
#include "registers/parties/customers/GrupoFilhoCliente.h"

class TPainelSociosCli : public TGrupoFilhoCliente {
    Q_OBJECT
public:
    TPainelSociosCli(TDMCli *dm, QWidget *pai);

    QLineEdit *EditCliSocCPF = nullptr, *EditCliSocDes = nullptr, *EditCliSocDNasc = nullptr;

protected:
    bool localizar(const QString &chave) override;
    void carregar() override;
    void gravar() override;
    QString chaveDaLinha() const override;
};
