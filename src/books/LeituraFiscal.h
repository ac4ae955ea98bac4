#pragma once
// The read transaction of a fiscal file's generation on its connection: read-only, REPEATABLE
// READ, so every query of the file sees one snapshot; through the transaction controller when
// it is the program's connection, so no other owner can end it meanwhile. A generation refuses
// to start inside another transaction.
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ControleTransacao.h"

class TLeituraFiscal {
public:
    // arquivo names the file in the refusal ("o arquivo Sintegra")
    TLeituraFiscal(TBancoDados *banco, const QString &arquivo) : m_banco(banco), m_controlador(banco == TControleTransacao::ObterDatabase())
    {
        if (m_banco->emTransacao())
            throw Excecao(QStringLiteral("Há uma transação aberta nesta conexão; ") + arquivo + QStringLiteral(" não pode ser gerado agora."));
        if (m_controlador) TControleTransacao::IniciarTransacao(this);
        else m_banco->iniciarTransacao();
        m_aberta = true;
        TConsulta(QStringLiteral("set transaction isolation level repeatable read, read only"), m_banco).executar();
    }
    ~TLeituraFiscal() { encerrar(); }
    TLeituraFiscal(const TLeituraFiscal &) = delete;
    TLeituraFiscal &operator=(const TLeituraFiscal &) = delete;
    // Ends the read (nothing was written in it).
    void encerrar() noexcept
    {
        if (!m_aberta) return;
        m_aberta = false;
        try {
            if (m_controlador) TControleTransacao::CancelarTransacao(this);
            else if (m_banco->emTransacao()) m_banco->cancelarTransacao();
        } catch (...) {
        }
    }

private:
    TBancoDados *m_banco;
    bool m_controlador;
    bool m_aberta = false;
};
