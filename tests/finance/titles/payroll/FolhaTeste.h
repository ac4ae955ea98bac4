#pragma once
// The small world of the payroll and advance tests: a company with three employees flagged
// for payroll (one more in another company), the accounts and the charge type of the payroll,
// a cash box and the advance charge type.
#include "finance/titles/payroll/FolhaPagamento.h"
#include "finance/titles/payroll/LancamentoVale.h"
#include "framework/core/Decimal.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

namespace folha_teste {

constexpr int Empresa = 4701;
constexpr int OutraEmpresa = 4702;
constexpr int Ana = 4711, Bruno = 4712, Carla = 4713, Davi = 4714;   // Davi: the other company
constexpr int Usuario = 4720;
constexpr int Caixa = 47;
constexpr int TcFolha = 4701, TcVale = 4702;
constexpr int ContaSalario = 4791, ContaVale = 4799, CentroCusto = 4780;

inline Decimal D(const char *texto) { return Decimal::deTexto(QString::fromLatin1(texto)); }

class BaseFolha : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        EmpresaAtual = Empresa;
        ParceiroUsuarioLogado = Usuario;
        for (const char *sql : {
                 "insert into par (parcod, pardes) values (4701, 'EMPRESA FOLHA'), (4702, 'OUTRA EMPRESA'), (4711, 'ANA'), (4712, 'BRUNO'),"
                 " (4713, 'CARLA'), (4714, 'DAVI'), (4720, 'USUARIO FOLHA') on conflict do nothing",
                 "insert into emp (empparcod, empsta) values (4701, 'M'), (4702, 'F') on conflict do nothing",
                 "insert into conf (confempparcod) values (4701), (4702) on conflict do nothing",
                 "insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (47, 4701, 'CAIXA FOLHA', 'CAIXA') on conflict do nothing",
                 "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (4701, 'FOLHA', 'DH', 'N', 'S', 'N'),"
                 " (4702, 'VALE', 'VL', 'N', 'S', 'N') on conflict do nothing",
                 "insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_status, conta_gc_id)"
                 " select g, 'CONTA ' || g, '47.' || g, 'D', 'A', 'A', 0 from generate_series(4791, 4799) g on conflict do nothing",
                 "insert into carteiras (cartcod, cartdes) values (1, 'CARTEIRA') on conflict do nothing",
                 "insert into confconta (confcontacod) values (1) on conflict do nothing",
                 "update confconta set confcontafolhacontacod = 4791, confcontavalecontacod = 4799, cfcfolhasalariocontacod = 4791,"
                 " cfcfolhainssfuncionariocontacod = 4792, cfcfolhainssempregadorcontacod = 4793, cfcfolhavtempregadorcontacod = 4794,"
                 " cfcfolhavrempregadorcontacod = 4795, cfcfolhavaempregadorcontacod = 4796, cfcfolhafgtscontacod = 4797, cfcfolhatccod = 4701",
                 "insert into fun (funparcod, funempparcod, funcentrocustocod, fungerarfolha) values (4711, 4701, 4780, 'S'), (4712, 4701, 4780, 'S'),"
                 " (4713, 4701, 4780, 'S'), (4714, 4702, 4780, 'S'), (4720, 4701, 4780, 'N') on conflict do nothing"})
            ExecutarComando(QString::fromLatin1(sql));
    }

    // The complete-payroll defaults of an employee: salary, INSS and FGTS percentages.
    static void Padroes(int funcionario, const char *salario, const char *inss = "8", const char *fgts = "8")
    {
        ExecutarComando(QStringLiteral("update fun set funfolhavlsalario = :0, funfolhapercinss = :1, funfolhapercfgts = :2, funfolhasalario = :3"
                                       " where funparcod = :4"),
                        {QVariant::fromValue(D(salario)), QVariant::fromValue(D(inss)), QVariant::fromValue(D(fgts)), QVariant::fromValue(D(salario)),
                         funcionario});
    }

    // A saved payroll of the month with every listed employee marked.
    static TCabecalhoFolha NovaFolha(TTipoFolha tipo, int mes, int ano, TBancoDados *banco = nullptr)
    {
        TFolhaPagamento folha(tipo, banco);
        TCabecalhoFolha c;
        c.mes = mes;
        c.ano = ano;
        c.descricao = QStringLiteral("FOLHA");
        c.cobranca = TcFolha;
        c.vencimento = QDate(ano, 12, 1);
        auto linhas = folha.CarregarFuncionarios(mes, ano, 0);
        for (auto &l : linhas) l.marcada = true;
        folha.Gravar(c, linhas);
        return c;
    }

    // An open advance document ("CRV", "LA") of the employee, due on the day, linked to a title.
    static void Adiantamento(int titulo, int funcionario, const char *valor, const QDate &vencimento, const QString &status = QStringLiteral("LA"),
                             int empresa = Empresa)
    {
        ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprvt) values (:0, :1, 'CRV', :2, :3, :4)"),
                        {empresa, titulo, funcionario, funcionario, QVariant::fromValue(D(valor))});
        ExecutarComando(QStringLiteral("insert into doc (doccod, docempparcod, doctipo, docsta, docv, doctccod, docdevparcod, docdvenc)"
                                       " values (:0, :1, 'CRV', :2, :3, :4, :5, :6)"),
                        {titulo, empresa, status, QVariant::fromValue(D(valor)), TcVale, funcionario, QDateTime(vencimento, QTime(10, 0))});
        ExecutarComando(QStringLiteral("insert into cde values (:0, :1, 1, :2)"), {empresa, titulo, titulo});
    }
};

// An advance of Ana of 150,00 (or the value given) from the box, due in ten days, and its entry.
class BaseVale : public BaseFolha {
protected:
    static QDate Hoje() { return SelecionarValor(QStringLiteral("select current_date")).toDate(); }
    static TVale Vale(const char *valor = "150")
    {
        TVale v;
        v.parceiro = Ana;
        v.conta = ContaVale;
        v.centroCusto = CentroCusto;
        v.valor = D(valor);
        v.obs = QStringLiteral("VALE DE TESTE");
        v.cobranca = TcVale;
        v.vencimento = Hoje().addDays(10);
        v.caixa = Caixa;
        v.conciliacao = Hoje();
        return v;
    }
    static int Lancar(const TVale &v)
    {
        TLancamentoVale lanc;
        EXPECT_TRUE(lanc.Validar(v, Hoje(), {}));
        return lanc.Gravar(v);
    }
};

// The windows' tests work as the built-in login: every right on the window they drive.
template <class Base>
class ComTodosOsDireitos : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        UsuarioLogado = QStringLiteral("zorvane");
    }
    void TearDown() override
    {
        UsuarioLogado.clear();
        Base::TearDown();
    }
};

} // namespace folha_teste
