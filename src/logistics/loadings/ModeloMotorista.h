#pragma once
// The driver rules of the loading windows: pending settlements (loadings with outgoing
// invoices older than the company's confbloqmotefetpend days that are not settled), the
// automatic block (mot.motbloqauto) and the driving licence against the server's date.
#include "finance/titles/model/ConexaoServico.h"

#include <QString>

class ModeloMotorista {
public:
    explicit ModeloMotorista(int motorista, TBancoDados *banco = nullptr);

    // False for days <= 0; otherwise whether a loading of the driver older than the days is
    // still not settled (one grouped query).
    bool PossuiPendenciaEfetivacao(int dias) const;
    // The loading found by the probe (0 when none).
    int CarregamentoPendente(int dias) const;
    bool BloqueadoAutomaticamente() const;
    void BloquearAutomaticamente() const;
    // The licence is valid on the server's date and time; none recorded (or no mot row) is
    // expired.
    bool CNHValida() const;

private:
    int m_motorista;
    TConexaoServico m_conexao;
};

// The driver check of the assembly window: empty message = accepted. Blocked with pending
// settlements first, then the licence (when verificarCNH).
QString ValidarMotoristaCarregamento(int motorista, int dias, bool verificarCNH, TBancoDados *banco = nullptr);
QString MensagemPendenciaMotorista(int dias);
