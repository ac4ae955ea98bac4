#include "shell/ConsultaSomenteLeitura.h"

#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ControleTransacao.h"
#include "framework/data/DataSet.h"
#include "framework/core/Excecao.h"

namespace {
// Ends the console's transaction on every way out: nothing it did is ever committed.
class TransacaoLeitura {
public:
    explicit TransacaoLeitura(TBancoDados *banco) : m_banco(banco) { TControleTransacao::IniciarTransacao(this); }
    ~TransacaoLeitura()
    {
        try {
            TControleTransacao::CancelarTransacao(this);
        } catch (...) {
        }
    }
    TransacaoLeitura(const TransacaoLeitura &) = delete;
    TransacaoLeitura &operator=(const TransacaoLeitura &) = delete;
    void preparar(int limiteMs)
    {
        TConsulta(QStringLiteral("set transaction read only"), m_banco).executar();
        TConsulta q(QStringLiteral("select set_config('statement_timeout', :0, true)"), m_banco);
        q.definirParametros(QString::number(limiteMs));
        q.executar();
    }

private:
    TBancoDados *m_banco;
};
} // namespace

void AbrirSelecaoSomenteLeitura(TDataSet &ds, const QString &sql, int limiteMs)
{
    ds.fechar();
    ds.definirSQL(sql);
    TBancoDados *banco = TControleTransacao::ObterDatabase();
    if (!banco) throw ErroBanco(QStringLiteral("Banco de dados não definido."));
    if (ds.banco() && ds.banco() != banco) throw Excecao(QStringLiteral("A consulta deve usar o banco de dados principal."));
    if (TControleTransacao::Dono() || banco->emTransacao())
        throw Excecao(QStringLiteral("Há uma transação em andamento: conclua-a antes de executar a consulta."));
    TransacaoLeitura transacao(banco);
    transacao.preparar(limiteMs);
    try {
        ds.abrir();
    } catch (const ErroBanco &e) {
        ds.fechar();
        if (e.mensagem().isEmpty()) throw ErroBanco(QStringLiteral("Comando SQL vazio."), e.sqlstate(), sql);
        throw;
    }
    if (ds.quantidadeCampos() == 0) {
        ds.fechar();
        throw ErroBanco(QStringLiteral("O comando não retornou registros: informe um SELECT."), {}, sql);
    }
}
