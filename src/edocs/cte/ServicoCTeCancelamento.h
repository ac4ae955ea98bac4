#pragma once
// The cancellation of a CT-e: what has to happen at the authority follows from three facts
// (numbered, sent, fiscal operation). A numbered CT-e never sent has its number voided; an
// authorised one gets the cancellation event; only once the authority registered it is the
// CT-e cancelled here ("EX") together with its title, in one transaction. Every step is
// announced on the listener; refusals raise.
#include "edocs/cte/ServicoCTe.h"

class TServicoCTeCancelamento {
public:
    explicit TServicoCTeCancelamento(TServicoCTe &servico) : m_servico(servico) {}
    void Cancelar(int ctecod, const QString &justificativa);

    void ValidarCancelamentoReceita(int ctecod);
    void ValidarInutilizacao(int ctecod);
    void ValidarCancelamentoSistema(int ctecod);
    void Inutilizar(int ctecod, const QString &justificativa);
    void CancelarNaReceita(int ctecod, const QString &justificativa);
    void MarcarCancelado(int ctecod);
    void CancelarContas(int ctecod);

private:
    void Notificar(const QString &texto) { m_servico.Notificar(texto, 0); }
    TServicoCTe &m_servico;
};
