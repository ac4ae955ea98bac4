#pragma once
// Data module of the price columns (table clp, codes from seq_clp). A column in use by a book,
// a payment plan or a customer's plan stays. A saved change of the day count marks for a
// price rebuild the companies whose books offer the column, in the save's transaction.
#include "framework/data/DataModuleCadastro.h"

class TDMCLP : public TDataModuleCadastro {
public:
    explicit TDMCLP(QObject *dono);
    TDataSet &QCLP = Q;
    TFonteDados &DsCLP = Ds;

    // the record in edit has a day count other than the stored one
    bool diasAlterados() const;
    // After the post, inside the save's transaction: when the post changed the day count,
    // marks for a price rebuild the companies whose books offer the column.
    void MarcarRefazerPrecos();

protected:
    void QNewRecord(TDataSet &ds) override;
    void QBeforePost(TDataSet &ds) override;

private:
    bool m_marcarRefazer = false;
    int m_coluna = 0;
};
