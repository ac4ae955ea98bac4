#pragma once
// The data module of one cash movement (cxmv) with its status history (cxmvs): every save
// closes the open history row and opens one with the movement's status, note and employee.
#include "framework/data/DataModuleBase.h"

class TDMCxmv : public TDataModuleBase {
public:
    explicit TDMCxmv(QObject *dono = nullptr);

    // Opens the movement of the code in the logged company.
    void AbrirMovimento(int codigo);
    // Closes the open history row and inserts one with the current row's status.
    void RegistrarHistorico();

    static inline const QString Entidade = QStringLiteral("o Movimento de Caixa ");

protected:
    void QBeforePost(TDataSet &ds) override;
    void QAfterPost(TDataSet &ds) override;
    // Inside the save's transaction, once the row is in the database: the note (kept apart
    // from the update statements) and the history.
    void AposAplicarAtualizacoes() override;

private:
    bool m_historicoPendente = false;
};
