#pragma once
// Data module of the promotions: the promotion (promocao, QPro) and its items (promocaoi,
// QIPromocao), both cached until the save writes them, with the broadcast to the sales
// representatives, in one transaction.
#include "framework/data/DataModuleCadastro.h"

class TDMPromocao : public TDataModuleCadastro {
public:
    explicit TDMPromocao(QObject *dono);

    TDataSet &QPro = Q;
    TFonteDados &DsPro = Ds;
    TDataSet QIPromocao;
    TFonteDados DsIPromocao;

    int Codigo() const;
    bool PromocaoUtilizada() const;
    // The promotion being a copy that replaces this source (0: an ordinary record).
    int OrigemSubstituida = 0;

    // The item of the product, changed when it exists, else added (one item per product).
    void GravarItem(int produto, int embalagem, const Decimal &valor, const Decimal &valorTabela, const Decimal &valorFinal);
    bool LocalizarItem(int produto);
    void ExcluirItem(int produto);

    // Posts (checks before post, the code and the creator on insert) and, in one transaction
    // owned by the module: a stored promotion locked and probed again for use, the promotion,
    // the items ("G": none), a replaced source deactivated, and the broadcast. A failure
    // anywhere leaves nothing written.
    void Salvar();
    // A copy of the current promotion with every item (code 0, status "A"); " - CÓPIA" unless
    // it replaces its source (which the save then deactivates).
    void Copiar(bool substituir, const QList<QWidget *> &descricoes);
    // Flips "A"/"I" directly in the database and rereads the promotion; answers the new status.
    QString AlternarStatus();

protected:
    void QNewRecord(TDataSet &ds) override;
    void ValidarRegistro(TDataSet &ds) override;
    void QBeforeDelete(TDataSet &ds) override;
    void QAfterScroll(TDataSet &ds) override;
    void QAfterCancel(TDataSet &ds) override;   // a given-up copy leaves its source alone

private:
    void abrirItens(int codigo);
};
