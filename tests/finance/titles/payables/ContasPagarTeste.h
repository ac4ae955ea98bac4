/*
 * Prepares the database rows, the login and the title helpers that the payables tests share.
 * BaseContasPagar builds on the document fixture: its SetUp adds the missing rows and sets the
 * login, and its helpers then grant rights, build a title in memory and save it.
 * BaseJanelaContasPagar adds the window's rights and a final check on dialogs. A derived SetUp
 * must call its base first, as the grants use the login set there.
 */
#pragma once
// The world of the payables tests: the documents' company with a supplier, a debit account, a
// cost centre, the title sequence, and a title builder.
#include "../model/DocumentoTeste.h"

#include "finance/titles/payables/TituloPagar.h"
#include "registers/parties/people/SequenciasEmpresa.h"
#include "support/RespondedorDialogos.h"

namespace documento_teste::contas_pagar {


// The inserts in SetUp repeat these codes as literals (4230, 92, 4240, 4202), so a change here
// must be made there too.
constexpr int Fornecedor = 4230;
constexpr int ContaDespesa = 92;
constexpr int CentroCusto = 4240;
constexpr int OutraEmpresa = 4202;

class BaseContasPagar : public BaseDocumento {
protected:
    void SetUp() override
    {
        BaseDocumento::SetUp();
        for (const char *sql : {
                 "insert into par (parcod, pardes, parfan) values (4230, 'JOSE DA SILVA FORNECEDOR', 'JOSE'), (4202, 'OUTRA EMPRESA', '')"
                 " on conflict do nothing",
                 "insert into emp (empparcod, empsta) values (4202, 'F') on conflict do nothing",
                 "insert into forn (forparcod) values (4230) on conflict do nothing",
                 "insert into conf (confempparcod) values (4202) on conflict do nothing",
                 "insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_status, conta_gc_id)"
                 " values (92, 'DESPESA DOC', '9.2', 'D', 'A', 'A', 0) on conflict do nothing",
                 "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (4240, 'CENTRO PAGAR', 1) on conflict do nothing"})
            ExecutarComando(QString::fromLatin1(sql));
        // Sequences are created only where missing, so SetUp can run again over rows kept from an
        // earlier test.
        for (int e : {Empresa, OutraEmpresa})
            if (!SequenciasEmpresaExistem(e)) CriarSequenciasEmpresa(e);
        UsuarioLogado = QStringLiteral("pagar");
        // Read once per test, so that dates derived from it agree even if midnight passes.
        hoje = QDate::currentDate();
    }

    void TearDown() override
    {
        UsuarioLogado.clear();
        BaseDocumento::TearDown();
    }

    static void Conceder(const char *acao)
    {
        // The grant goes to Funcionario, not to UsuarioLogado, so changing the login does not move
        // it.
        ExecutarComando(QStringLiteral("insert into privesp (privespusucod, privespacao) values (:0, :1) on conflict do nothing"),
                        {Funcionario, QString::fromLatin1(acao)});
    }
    static void UsarAutorizacao(bool usa)
    {
        // Only an update: Empresa's conf row must already exist, as the SetUp above inserts just
        // the one of OutraEmpresa.
        ExecutarComando(QStringLiteral("update conf set confusaautorizacaocpag = :0 where confempparcod = :1"),
                        {usa ? QStringLiteral("S") : QStringLiteral("N"), Empresa});
    }

    // Nothing is written until Salvar. The defaults split 100.00 into two instalments of 50.00,
    // and tests count on those two rows and that total.
    TTituloPagar Titulo(int documento, const Decimal &total = D("100.00"), int parcelas = 2, int empresa = Empresa) const
    {
        TTituloPagar t;
        t.empresa = empresa;
        t.parceiro = Fornecedor;
        t.documento = documento;
        t.serie = QStringLiteral("1");
        t.emissao = QDateTime(hoje, QTime(0, 0));
        t.lancamento = QDateTime(hoje, QTime(12, 0));
        t.total = total;
        t.conta = ContaDespesa;
        t.centroCusto = CentroCusto;
        t.parcelas = GerarParcelasPagar(parcelas, total, hoje.addDays(10), 30, false, TcBoleto, hoje);
        return t;
    }

    // Checks and saves, answering Yes; the code.
    static int Salvar(const TTituloPagar &t, const TAutorizacaoContaPagar &a = {})
    {
        TGravacaoTituloPagar g;
        // Every question of the validation is answered Yes; a refusal returns 0, so callers check
        // for a code above zero.
        if (!g.Validar(t, [](const QString &) { return true; })) return 0;
        return g.Gravar(t, a);
    }

    static int Documentos(int titulo, const QString &status = QStringLiteral("LA"), int empresa = Empresa)
    {
        // The count is of joined rows: a document needs a docs row with its current status, and
        // two such rows would count it twice.
        return Contar(QStringLiteral("select count(*) from cde join doc on doccod = cdedoccod and docempparcod = cdecprpgcprempparcod and docsta = :0"
                                     " join docs on docsdoccod = doccod and docsdocsta = docsta"
                                     " where cdecprpgcprempparcod = :1 and cdecprpgcprcod = :2"),
                      QVariantList{status, empresa, titulo});
    }

    QDate hoje;
};

// The payables window's tests: the login may do everything in "formcprpag", and every dialog
// the window shows must have been expected.
class BaseJanelaContasPagar : public BaseContasPagar {
protected:
    void SetUp() override
    {
        BaseContasPagar::SetUp();
        ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) values (:0, 'S', 'S', 'S', 'formcprpag')"
                                       " on conflict (privusulogin, privmenuform) do update set priva = 'S', privi = 'S', prive = 'S'"),
                        {UsuarioLogado});
        // The responder is shared between tests, so whatever an earlier one left is dropped.
        RespondedorDialogos::instancia().limpar();
    }
    void TearDown() override
    {
        // EXPECT rather than ASSERT, so the base TearDown still runs after a failure; the dialog
        // texts are printed to show which one came up.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
        BaseContasPagar::TearDown();
    }
};

} // namespace documento_teste::contas_pagar
