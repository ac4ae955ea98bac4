#pragma once
// The cancellation of an outgoing invoice, in three roles with one virtual slot each, so the
// NF-e variant here and the fiscal-coupon variant of the counter override one operation:
//  - the validator runs the checks of one invoice;
//  - the cancellation validates it and cancels it in the database (f_cancelar_nf);
//  - the manager runs its cancellations and the exclusion of the invoice's order in one
//    transaction, then, on request, copies the order for a new invoicing.
#include "framework/business/OperacaoFiscal.h"

#include <QString>
#include <memory>
#include <vector>

class TValidadorCancelamentoNotaFiscal {
public:
    // Keeps both codes and loads the invoice's fiscal operation.
    TValidadorCancelamentoNotaFiscal(int nfcod, int empresa);
    virtual ~TValidadorCancelamentoNotaFiscal() = default;

    // The four checks in order; raises at the first failure.
    virtual void Validar();

    void VerificarJaCancelada();
    void VerificarPermissao();
    void VerificarEntradaTransferencia();
    void VerificarNotasDevolucao();

    int NotaFiscal() const { return m_nfcod; }
    int Empresa() const { return m_empresa; }
    const RegistroOperacaoFiscal &Operacao() const { return m_operacao; }

protected:
    int m_nfcod;
    int m_empresa;
    RegistroOperacaoFiscal m_operacao;
};

class TValidadorCancelamentoNotaFiscalEletronica : public TValidadorCancelamentoNotaFiscal {
public:
    using TValidadorCancelamentoNotaFiscal::TValidadorCancelamentoNotaFiscal;
    // The four checks, then the NF-e protocols.
    void Validar() override;
    void VerificarSituacaoSefaz();
};

class TCancelamentoNotaFiscal {
public:
    TCancelamentoNotaFiscal(int nfcod, int empresa, const QString &motivo, bool controleLote);
    virtual ~TCancelamentoNotaFiscal() = default;

    // The factory slot of the variants: the validator of the same variant.
    virtual std::unique_ptr<TValidadorCancelamentoNotaFiscal> CriarValidador(int nfcod, int empresa);

    void Validar();
    // f_cancelar_nf with the logged user's employee party and the reason.
    void CancelarNoBanco();
    // Validar then CancelarNoBanco; any failure raised again as
    // "Erro ao cancelar Nota Fiscal Código: <c>\r\n<message>".
    void Executar();

    TValidadorCancelamentoNotaFiscal *Validador();
    int NotaFiscal() const { return m_nfcod; }
    int Empresa() const { return m_empresa; }
    const QString &Motivo() const { return m_motivo; }
    bool ControleLote() const { return m_controleLote; }

protected:
    int m_nfcod;
    int m_empresa;
    QString m_motivo;
    bool m_controleLote;
    RegistroOperacaoFiscal m_operacao;

private:
    std::unique_ptr<TValidadorCancelamentoNotaFiscal> m_validador;   // made on first use by the slot
};

class TCancelamentoNotaFiscalEletronica : public TCancelamentoNotaFiscal {
public:
    using TCancelamentoNotaFiscal::TCancelamentoNotaFiscal;
    std::unique_ptr<TValidadorCancelamentoNotaFiscal> CriarValidador(int nfcod, int empresa) override;
};

class TGerenteCancelamentoNotaFiscal {
public:
    // Reads the invoice's company, operation and order, the company's batch-control flag,
    // and keeps the reason. The list of cancellations is made on first use through the
    // virtual slot, so each variant lists a cancellation of its own kind.
    TGerenteCancelamentoNotaFiscal(int nfcod, const QString &motivo);
    virtual ~TGerenteCancelamentoNotaFiscal();

    virtual std::unique_ptr<TCancelamentoNotaFiscal> CriarCancelamento(int nfcod, int empresa, bool controleLote,
                                                                       const QString &motivo);

    // Validar of every cancellation, outside any transaction.
    void Validar();
    // One transaction: every cancellation executed (validated again, then f_cancelar_nf,
    // which locks the invoice) and the order excluded; rolled back whole on any failure,
    // which is raised again. False when there is nothing to cancel.
    bool Cancelar();
    // ExcluirPedido of the orders module inside the open transaction, with the exclusion
    // reason "CANCELAMENTO DE NOTA FISCAL" (made on first use) and the cancellation's reason.
    void ExcluirPedidoDaNota();
    bool PodeDisponibilizarPedido();
    // The copy of the order (f_pedido_salvar_como), after the cancellation's commit; its
    // message goes to MensagemPedido. Raises the server's reason when refused.
    void DisponibilizarPedido();

    const QString &MensagemPedido() const { return m_mensagemPedido; }
    int NotaFiscal() const { return m_nfcod; }
    int Empresa() const { return m_empresa; }
    int Pedido() const { return m_pedido; }
    bool ControleLote() const { return m_controleLote; }
    const std::vector<std::unique_ptr<TCancelamentoNotaFiscal>> &Cancelamentos();

private:
    int m_nfcod;
    int m_empresa = 0;
    int m_pedido = 0;
    std::vector<std::unique_ptr<TCancelamentoNotaFiscal>> m_cancelamentos;
    bool m_listaCriada = false;
    QString m_motivo;
    bool m_controleLote = false;
    QString m_mensagemPedido;
    RegistroOperacaoFiscal m_operacao;
};

class TGerenteCancelamentoNotaFiscalEletronica : public TGerenteCancelamentoNotaFiscal {
public:
    using TGerenteCancelamentoNotaFiscal::TGerenteCancelamentoNotaFiscal;
    std::unique_ptr<TCancelamentoNotaFiscal> CriarCancelamento(int nfcod, int empresa, bool controleLote,
                                                               const QString &motivo) override;
};

// After a cancellation: the receivable titles that carry the invoice's number, series and party
// but are not linked to it (so the cancellation left them as they were) and still have an open
// instalment, named in a warning; empty when there is none.
QString AvisoTitulosNaoLigadosNF(int nfcod);
