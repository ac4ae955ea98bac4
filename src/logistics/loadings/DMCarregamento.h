#pragma once
// The data module over one loading, made and owned by each window that uses it (loading by
// order selection, administration of invoices, loading divergences).
//
// - QCar reads one loading by code (":0") and company (":1") with cached updates; UsCar
//   writes every column of it by the old pair (carcod, carempparcod).
// - "Veículo" (carveicod) and "Motorista" (carmotparcod) are required.
// - A new loading starts with code 0, the logged company, status "MT" and the blind-conference
//   release "N". Its code (car_carcod_seq), number (f_proximo_carnum) and stamps (server time,
//   ParceiroUsuarioLogado) are taken when it is posted by Gravar, inside the saving transaction.
// - The calculated fields Qtde, Valor, Peso, Volume and Entregas show the loading's totals
//   (TotaisCarregamento.h), read once per loading and kept on screen by IncluirPedidoTotais /
//   RetirarPedidoTotais as the window puts orders in or takes them out.
// - A delete is applied at once.
#include "framework/data/DataModuleBase.h"
#include "logistics/loadings/TotaisCarregamento.h"

class TDMCarregamento : public TDataModuleBase {
public:
    explicit TDMCarregamento(QObject *dono);

    TDataSet &QCar = Q;
    TFonteDados &DsCar = Ds;
    TAtualizacaoSQL &UsCar() { return Q.atualizacao(); }

    // Opens the loading of the company (nothing current for code 0).
    void AbrirCarregamento(int carcod, int empresa);

    // The save: in one transaction (the owner's, when a window owns one) the loading is posted
    // (required fields, code, number, stamps) and written. Raises on any refusal or failure,
    // leaving the loading as typed; a new loading that failed takes its number again on the
    // next save.
    void Gravar();

    const TTotaisCarregamento &Totais() const { return m_totais; }
    void IncluirPedidoTotais(int entregas, const Decimal &volume, const Decimal &peso, const Decimal &valor);
    void RetirarPedidoTotais(int entregas, const Decimal &volume, const Decimal &peso, const Decimal &valor);
    void AtualizarTotais(const QString &operacao, int entregas, const Decimal &volume, const Decimal &peso, const Decimal &valor);
    // The totals read again from the database (after orders were written).
    void RecarregarTotais();

protected:
    void QNewRecord(TDataSet &ds) override;
    void QBeforePost(TDataSet &ds) override;
    void QAfterDelete(TDataSet &ds) override;

private:
    void QCarCalcFields(TDataSet &ds);
    void numerarNovo(TDataSet &ds);

    TTotaisCarregamento m_totais;
    int m_codigoTotais = 0;   // the loading whose totals m_totais holds (-1: none read)
};
