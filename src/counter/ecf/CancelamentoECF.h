#pragma once
// The cancellation of a fiscal coupon's invoice: the invoice-cancellation family with one more
// rule, a limit of 24 hours between the invoice's entry and the server's time (either way),
// and the cancellation of the printer's last coupon with its invoice: the invoice's rules run
// before the printer is touched, the invoice is cancelled (with its order excluded) only once
// the printer confirmed the coupon's cancellation.
#include "sales/invoicing/CancelamentoNotaFiscal.h"

class IImpressoraFiscal;

class TValidadorCancelamentoECF : public TValidadorCancelamentoNotaFiscal {
public:
    static constexpr int LimiteHoras = 24;
    using TValidadorCancelamentoNotaFiscal::TValidadorCancelamentoNotaFiscal;
    // The invoice's checks, then the time limit.
    void Validar() override;
    void VerificarLimiteTempo();
};

class TCancelamentoECF : public TCancelamentoNotaFiscal {
public:
    using TCancelamentoNotaFiscal::TCancelamentoNotaFiscal;
    std::unique_ptr<TValidadorCancelamentoNotaFiscal> CriarValidador(int nfcod, int empresa) override;
};

class TGerenteCancelamentoECF : public TGerenteCancelamentoNotaFiscal {
public:
    using TGerenteCancelamentoNotaFiscal::TGerenteCancelamentoNotaFiscal;
    std::unique_ptr<TCancelamentoNotaFiscal> CriarCancelamento(int nfcod, int empresa, bool controleLote, const QString &motivo) override;
};

// The invoice of the printer's last coupon in the logged company (0: none): by the coupon
// number the invoice carries, else by the coupon its nfecf row records for the printer.
int NotaDoCupomECF(int cupom, const QString &serie);

// The printer's last coupon and the invoice it belongs to (nota 0: none).
struct TUltimoCupomECF {
    bool lido = false;   // false: the printer refused (its message was shown)
    QString cupom, serieImpressora;
    int nota = 0;
    QString numero, serie, parceiro, nome;
    QString valor;   // "#,##0.00"
};
TUltimoCupomECF LerUltimoCupomECF(IImpressoraFiscal &impressora);

// Cancels the printer's last coupon and its invoice (0: the coupon is no sale; refused).
// Raises the invoice's broken rule before the printer is touched; a printer refusal shows the
// printer's message and leaves the invoice as it is (false). True when both were cancelled.
bool CancelarUltimoCupomComNota(IImpressoraFiscal &impressora, int notaFiscal);
