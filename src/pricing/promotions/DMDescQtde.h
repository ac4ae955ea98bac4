#pragma once
// Data module of the quantity-discount policies: the policy (descqtde, QDescQtde) and its
// tiers (descqtdei, QIDescQtde), both cached until the save writes them in one transaction.
// A tier is identified by its policy and its whole range; new tiers carry the policy code 0
// until the save gives them the policy's code.
#include "framework/data/DataModuleCadastro.h"
#include "pricing/promotions/RegrasDescQtde.h"

class TDMDescQtde : public TDataModuleCadastro {
public:
    explicit TDMDescQtde(QObject *dono);

    TDataSet &QDescQtde = Q;
    TFonteDados &DsDescQtde = Ds;
    TDataSet QIDescQtde;
    TFonteDados DsIDescQtde;

    int Codigo() const;
    // The first order (not excluded) whose item points to the current policy.
    TUsoPolitica ConsultarPoliticaUtilizada() const;
    // Raises the in-use message when the current policy is in use.
    void VerificarPoliticaUtilizada() const;

    // The tier of the range, changed when it exists, else added (the policy's current code).
    void GravarIntervalo(const TIntervalo &i);
    bool LocalizarIntervalo(int de, int ate);
    void ExcluirIntervalo(int de, int ate);

    // The save: posts the policy (checks before post) and, in one transaction owned by the
    // module, the active-policy rule again under its lock, the in-use probe again under the
    // policy's row lock when a stored policy was changed (not for the status toggle), the
    // policy, the tier codes and the tiers. The tiers are reread afterwards.
    void Salvar(bool verificarUso = true);
    // Flips the status "A"/"I" and saves (no in-use test); answers the new status.
    QString AlternarStatus();
    // A copy of the current policy (" - COPIA", code 0, status "A", stamps now) with every
    // tier of the source under code 0; the description controls keep their texts.
    void Duplicar(const QList<QWidget *> &descricoes);

protected:
    void QNewRecord(TDataSet &ds) override;
    void ValidarRegistro(TDataSet &ds) override;
    void QBeforeDelete(TDataSet &ds) override;
    void QAfterScroll(TDataSet &ds) override;

private:
    void abrirIntervalos(int codigo);
};
