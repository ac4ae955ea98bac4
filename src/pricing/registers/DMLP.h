#pragma once
// Data module of the price books (table lp, codes from lp_lpcod_seq). A book used by a
// locality or a customer stays; a deleted book takes its prices and its columns with it,
// in the delete's transaction.
#include "framework/data/DataModuleCadastro.h"

class TDMLP : public TDataModuleCadastro {
public:
    explicit TDMLP(QObject *dono);
    TDataSet &QLP = Q;
    TFonteDados &DsLP = Ds;

    // After the book's row was written, inside the save's transaction: a base-book link that
    // leads back to the book is refused with the path of the loop (nothing is kept); a book
    // with a base book takes its prices (and its derived books theirs).
    void AplicarLivroBase(int livro, int livroBase);

protected:
    void QNewRecord(TDataSet &ds) override;
    void ValidarRegistro(TDataSet &ds) override;
    void QBeforeDelete(TDataSet &ds) override;
    void QAfterDelete(TDataSet &ds) override;

private:
    int m_excluido = 0;
};
