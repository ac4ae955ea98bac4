#pragma once
// The world of the cash-book tests, over the document tests' one (company 4201): two boxes
// (7601 a bank box, 7602 a till), movements written directly with their history row.
#include "finance/titles/model/DocumentoTeste.h"
#include "framework/core/Excecao.h"

#include <atomic>
#include <functional>
#include <thread>

namespace livro_caixa_teste {

using namespace documento_teste;

constexpr int CaixaA = 7601;
constexpr int CaixaB = 7602;
constexpr int TipoTransferencia = 15;   // tcxmv "TR"

inline QDate Dia(int d, int mes = 3) { return QDate(2024, mes, d); }

class BaseLivroCaixa : public BaseDocumento {
protected:
    void SetUp() override
    {
        BaseDocumento::SetUp();
        for (const char *sql : {
                 "insert into cx (cxcod, cxempparcod, cxdes, cxtipo, cxusaofx) values (7601, 4201, 'BANCO LIVRO', 'BANCO', 'S'),"
                 " (7602, 4201, 'CAIXA LIVRO', 'CAIXA', 'N') on conflict do nothing",
                 "delete from cxmvs where cxmvscxmvcod in (select cxmvcod from cxmv where cxmvcxcod in (7601, 7602))",
                 "delete from cxmv where cxmvcxcod in (7601, 7602)",
                 "delete from cxmvofx where cxmvofxcxcod in (7601, 7602)",
                 "delete from hcxf where hcxfcxcod in (7601, 7602)",
                 "delete from cxf where cxfcxcod in (7601, 7602)"})
            ExecutarComando(QString::fromLatin1(sql));
    }

    // A live movement of the box conciliated (and launched) on the day; returns its code.
    static int Mov(int caixa, const char *tipo, const char *valor, const QDate &dia, int tipoMov = 0, int par = 0, int empresa = Empresa)
    {
        const int codigo = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('seq_cxmv')")));
        ExecutarComando(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmv_d_conc, cxmvdlanc, cxmvsta,"
                                       " cxmv_conta_id, cxmvtcxmvcod, cxmvdoccod, cxmvnumdoc) values (:0, :1, :2, :3, :4, :5, :6, 'B', :7, :8, :9, :10)"),
                        {empresa, codigo, caixa, QString::fromLatin1(tipo), V(D(valor)), dia, QDateTime(dia, QTime(10, 0)), ContaReceita,
                         tipoMov > 0 ? QVariant(tipoMov) : QVariant(), par > 0 ? QVariant(par) : QVariant(), QStringLiteral("MV%1").arg(codigo)});
        ExecutarComando(QStringLiteral("insert into cxmvs (cxmvscxmvempparcod, cxmvscxmvcod, cxmvscxmvsta, cxmvsdhi) values (:0, :1, 'B', now())"),
                        {empresa, codigo});
        return codigo;
    }
    // A transfer pair: out of de, into para; returns {out, in}.
    static std::pair<int, int> Transferencia(int de, int para, const char *valor, const QDate &dia)
    {
        const int saida = Mov(de, "D", valor, dia, TipoTransferencia);
        const int entrada = Mov(para, "C", valor, dia, TipoTransferencia, saida);
        ExecutarComando(QStringLiteral("update cxmv set cxmvdoccod = :0 where cxmvcod = :1"), {entrada, saida});
        return {saida, entrada};
    }
    static void Fechar(int caixa, const QDate &dia, const char *saldo)
    {
        ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo) values (:0, :1, :2, localtimestamp, :3)"),
                        {Empresa, caixa, QDateTime(dia, QTime(0, 0)), V(D(saldo))});
    }
    static QString Status(int movimento)
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select cxmvsta from cxmv where cxmvcod = :0"), movimento)).trimmed();
    }
    // Runs acao on a new connection in another thread while the caller's connection b holds
    // its locks; once that thread waits on a lock, b commits. The refusal the action raised
    // goes to recusa; false when the thread never waited.
    static bool Concorrente(TBancoDados *b, const std::function<void(TBancoDados *)> &acao, QString &recusa)
    {
        std::atomic<int> pid{0};
        std::thread t([&] {
            auto conexao = BancoTeste::novaConexao(QStringLiteral("concorrente"));
            TConsulta p(QStringLiteral("select pg_backend_pid()"), conexao.get());
            p.abrir();
            pid = p.valor(0).toInt();
            try {
                acao(conexao.get());
            } catch (const Excecao &e) {
                recusa = e.mensagem();
            }
        });
        const bool bloqueado = BancoTeste::aguardarBloqueio(pid);
        b->confirmarTransacao();
        t.join();
        return bloqueado;
    }
    static Decimal Dec(const QString &sql, const QVariant &args = QVariant()) { return ValorDecimal(SelecionarValor(sql, args)); }
};

} // namespace livro_caixa_teste
