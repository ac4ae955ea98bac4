#include "shell/ConsultaSomenteLeitura.h"

#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/LimiteTempoConexao.h"
#include "framework/session/RegistroWindows.h"

namespace {

// The console's own connection: same server and database as the program's, the console's
// login, closed (and so every session lock or setting gone) when the run ends.
class ConexaoConsole {
public:
    explicit ConexaoConsole(TBancoDados *principal)
        : m_banco(QStringLiteral("zv_console_%1").arg(++s_contador))
    {
        m_banco.definirParametrosConexao(principal->parametrosAtuais({QStringLiteral("user")}) + QStringLiteral(" user='") +
                                         UsuarioConsole + QLatin1Char('\''));
        // not a run of the program: the console's login takes no advisory lock
        m_banco.dispensarSessao();
        try {
            m_banco.conectar();
        } catch (const ErroBanco &e) {
            throw ErroBanco(QStringLiteral("Não foi possível abrir a conexão de consulta (usuário %1): %2").arg(UsuarioConsole, e.mensagem()),
                            e.sqlstate());
        }
    }
    ~ConexaoConsole() { m_banco.desconectar(); }
    TBancoDados *banco() { return &m_banco; }

    // A read-only transaction with the time-out, as the first thing the statement meets.
    void iniciar(int limiteMs)
    {
        m_banco.iniciarTransacao();
        TConsulta(QStringLiteral("set transaction read only"), &m_banco).executar();
        limitar(limiteMs);
    }
    // The server's time-out again: the statement may have lifted it for what follows.
    void limitar(int limiteMs)
    {
        TConsulta q(QStringLiteral("select set_config('statement_timeout', :0, true)"), &m_banco);
        q.definirParametros(QString::number(limiteMs));
        q.executar();
    }
    void desfazer()
    {
        try {
            if (m_banco.conectado() && m_banco.emTransacao()) m_banco.cancelarTransacao();
        } catch (...) {
        }
    }

private:
    static inline int s_contador = 0;
    TBancoDados m_banco;
};

// Points the dataset at the console's connection for the run, and back whatever happens.
class DataSetNaConsole {
public:
    DataSetNaConsole(TDataSet &ds, TBancoDados *console) : m_ds(ds), m_original(ds.banco()) { ds.definirBanco(console); }
    ~DataSetNaConsole() { m_ds.definirBanco(m_original); }
    DataSetNaConsole(const DataSetNaConsole &) = delete;
    DataSetNaConsole &operator=(const DataSetNaConsole &) = delete;

private:
    TDataSet &m_ds;
    TBancoDados *m_original;
};

void abrirOuFechar(TDataSet &ds, const QString &sql)
{
    try {
        ds.abrir();
    } catch (const ErroBanco &e) {
        ds.fechar();
        if (e.mensagem().isEmpty()) throw ErroBanco(QStringLiteral("Comando SQL vazio."), e.sqlstate(), sql);
        throw;
    }
}

// Runs the statement on the console's open transaction: a query through a cursor, at most
// limiteLinhas rows fetched, the server's time-out set again before each step. Returns whether
// rows were left behind.
bool executarNaConsole(TDataSet &ds, const QString &sql, ConexaoConsole &console, int limiteMs, int limiteLinhas)
{
    console.iniciar(limiteMs);
    // a query goes through a cursor, so no more than the limit ever leaves the server
    try {
        TConsulta(QStringLiteral("declare zv_console no scroll cursor for ") + sql, console.banco()).executar();
    } catch (const ErroBanco &e) {
        // not a query a cursor takes (or not valid SQL): run as typed, so the server's own
        // answer (a refusal, or the error of the text) is what the user sees
        if (e.sqlstate() != QLatin1String("42601") && e.sqlstate() != QLatin1String("0A000")) throw;
        console.desfazer();
        console.iniciar(limiteMs);
        abrirOuFechar(ds, sql);
        return false;
    }
    console.limitar(limiteMs);
    ds.definirSQL(QStringLiteral("fetch forward %1 from zv_console").arg(limiteLinhas));
    abrirOuFechar(ds, sql);
    console.limitar(limiteMs);
    TConsulta resto(QStringLiteral("move forward 1 in zv_console"), console.banco());
    resto.executar();
    return resto.linhasAfetadas() > 0;
}

} // namespace

int LimiteLinhasConsulta()
{
    bool ok = false;
    const int n = LerRegistroUsuario(ChaveLimiteLinhasConsulta).trimmed().toInt(&ok);
    return ok && n > 0 ? n : LimiteLinhasConsultaPadrao;
}

QString MensagemTempoLimiteConsulta(int limiteMs)
{
    return QStringLiteral("A consulta foi cancelada por passar do tempo limite (%1 s).").arg(std::max(1, (limiteMs + 999) / 1000));
}

QString MensagemResultadoLimitado(int linhas)
{
    return QStringLiteral("O resultado foi limitado às primeiras %1 linhas.").arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(linhas));
}

bool AbrirSelecaoSomenteLeitura(TDataSet &ds, const QString &sql, int limiteMs, int limiteLinhas)
{
    ds.fechar();
    ds.definirSQL(sql);
    TBancoDados *banco = TControleTransacao::ObterDatabase();
    if (!banco) throw ErroBanco(QStringLiteral("Banco de dados não definido."));
    if (ds.banco() && ds.banco() != banco) throw Excecao(QStringLiteral("A consulta deve usar o banco de dados principal."));
    if (TControleTransacao::Dono() || banco->emTransacao())
        throw Excecao(QStringLiteral("Há uma transação em andamento: conclua-a antes de executar a consulta."));
    const int limite = limiteLinhas > 0 ? limiteLinhas : LimiteLinhasConsulta();

    ConexaoConsole console(banco);
    DataSetNaConsole redirecao(ds, console.banco());
    bool cortado = false;
    try {
        // the run's limit held from the workstation too: whatever the statement does to the
        // server's time-out, it is cancelled when the run's time is up
        TLimiteTempoConexao prazo(console.banco()->pg(), limiteMs);
        try {
            cortado = executarNaConsole(ds, sql, console, limiteMs, limite);
        } catch (const ErroBanco &e) {
            if (e.sqlstate() == QLatin1String("57014")) throw ErroBanco(MensagemTempoLimiteConsulta(limiteMs), e.sqlstate(), sql);
            throw;
        }
    } catch (...) {
        ds.fechar();
        console.desfazer();
        throw;
    }
    console.desfazer();
    if (ds.quantidadeCampos() == 0) {
        ds.fechar();
        throw ErroBanco(QStringLiteral("O comando não retornou registros: informe um SELECT."), {}, sql);
    }
    return cortado;
}

std::unique_ptr<TBancoDados> AbrirConexaoSomenteLeitura(int limiteMs)
{
    TBancoDados *principal = TControleTransacao::ObterDatabase();
    if (!principal) throw ErroBanco(QStringLiteral("Banco de dados não definido."));
    static int contador = 0;
    auto banco = std::make_unique<TBancoDados>(QStringLiteral("zv_leitura_%1").arg(++contador));
    banco->definirParametrosConexao(principal->parametrosAtuais({QStringLiteral("user"), QStringLiteral("options")}) +
                                    QStringLiteral(" user='%1' options='-c default_transaction_read_only=on -c statement_timeout=%2'")
                                        .arg(UsuarioConsole)
                                        .arg(limiteMs));
    banco->dispensarSessao();
    try {
        banco->conectar();
    } catch (const ErroBanco &e) {
        throw ErroBanco(QStringLiteral("Não foi possível abrir a conexão de consulta (usuário %1): %2").arg(UsuarioConsole, e.mensagem()),
                        e.sqlstate());
    }
    return banco;
}
