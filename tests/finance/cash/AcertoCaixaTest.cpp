// The cash adjustment of a driver's box: the cash less its reserve moves as a linked "TR" pair,
// cheques change holder, the shortage becomes a vale owed by the box's employee; refusals and a
// failure on the last line leave everything as it was.
#include "LivroCaixaTeste.h"

#include "finance/cash/AcertoCaixa.h"
#include "finance/cash/FormAcertoCX.h"
#include "support/RespondedorDialogos.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTableWidget>

namespace acerto_caixa_teste {
namespace {

using namespace livro_caixa_teste;

constexpr int TcChequeAcerto = 7611;   // not posted: the documents change holder
constexpr int TcFaltaAcerto = 7612;    // the shortage, named last

class AcertoCaixaTest : public BaseLivroCaixa {
protected:
    void SetUp() override
    {
        BaseLivroCaixa::SetUp();
        for (const char *sql : {
                 "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (7611, 'CHEQUE ACERTO', 'CH', 'N', 'N', 'N'),"
                 " (7612, 'ZFALTA ACERTO', 'DH', 'N', 'N', 'N') on conflict do nothing",
                 "update conf set confcontacredtransfcx = 91, confcontadebtransfcx = 91 where confempparcod = 4201",
                 "insert into confconta (confcontacod) values (1) on conflict do nothing",
                 "update confconta set confconta_tc_falta = 7612",
                 "update fun set funcxcod = null where funcxcod = 7601",
                 "delete from docs where docsdoccod between 7620 and 7629",
                 "delete from doc where doccod between 7620 and 7629"})
            ExecutarComando(QString::fromLatin1(sql));
        Mov(CaixaA, "C", "300", QDate::currentDate().addDays(-1));
        for (auto [codigo, valor, cobranca] : {std::tuple{7620, "100", TcChequeAcerto}, {7621, "150", TcChequeAcerto}, {7622, "40", TcFaltaAcerto}}) {
            CriarDocumento(codigo, D(valor), cobranca);
            ExecutarComando(QStringLiteral("update doc set docdonocxcod = 7601, docfunparcod = null where doccod = :0"), codigo);
        }
    }

    static TDadosAcertoCaixa Dados(const char *gaveta = "50")
    {
        TDadosAcertoCaixa d;
        d.origem = CaixaA;
        d.destino = CaixaB;
        d.data = QDate::currentDate();
        d.conciliacao = QDate::currentDate();
        d.linhas = ResumoAcertoCaixa(CaixaA, d.data);
        for (TLinhaAcertoCaixa &l : d.linhas)
            if (l.caixa) l.gaveta = D(gaveta);
        return d;
    }
    static QString Recusa(const TDadosAcertoCaixa &d)
    {
        try {
            AcertarCaixa(d, {});
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
    static int Donos(int caixa) { return Contar(QStringLiteral("select count(*) from doc where doccod between 7620 and 7622 and docdonocxcod = :0"), caixa); }
    static int Transferencias() { return Contar(QStringLiteral("select count(*) from cxmv where cxmvcxcod in (7601, 7602) and cxmvtcxmvcod = 15")); }
};

TEST_F(AcertoCaixaTest, DinheiroChequesEFalta)
{
    const TDadosAcertoCaixa d = Dados();
    ASSERT_EQ(d.linhas.size(), 3);
    EXPECT_TRUE(d.linhas[0].caixa);
    EXPECT_EQ(d.linhas[0].valor, D("300"));
    EXPECT_EQ(d.linhas[1].quantidade, 2);
    EXPECT_EQ(d.linhas[1].valor, D("250"));
    EXPECT_EQ(d.linhas[2].cobranca, TcFaltaAcerto);

    // refusals, and a failure on the last line (no employee for the shortage): nothing written
    TDadosAcertoCaixa mesmo = d;
    mesmo.destino = CaixaA;
    EXPECT_EQ(Recusa(mesmo), QStringLiteral("Os caixas devem ser diferentes."));
    EXPECT_EQ(Recusa(Dados("350")), QStringLiteral("O valor deixado na gaveta deve ser menor ou igual que o valor que está na gaveta."));
    EXPECT_FALSE(Recusa(d).isEmpty());
    EXPECT_EQ(Transferencias(), 0);
    EXPECT_EQ(Donos(CaixaA), 3);
    Fechar(CaixaB, QDate::currentDate(), "0");
    EXPECT_EQ(Recusa(Dados()), QStringLiteral("Data de Lançamento não permitida. Caixa de destino fechado."));
    ExecutarComando(QStringLiteral("delete from cxf where cxfcxcod = 7602"));

    ExecutarComando(QStringLiteral("insert into fun (funparcod, funcxcod) values (4220, 7601) on conflict (funparcod) do update set funcxcod = 7601"));
    QStringList avisos;
    AcertarCaixa(d, [&avisos](const QString &a) { avisos << a; });
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos.first().startsWith(QStringLiteral("Sera lançado um vale para o funcionário \n")));
    EXPECT_TRUE(avisos.first().endsWith(QStringLiteral(" no valor de R$40,00")));
    const QString pares = ValorTexto(SelecionarValor(
        QStringLiteral("select string_agg(cxmvtipo || cxmvcxcod || ':' || cxmvv::text || ':' || (cxmvdoccod is not null)::text, ',' order by cxmvtipo desc)"
                       " from cxmv where cxmvcxcod in (7601, 7602) and cxmvtcxmvcod = 15")));
    EXPECT_EQ(pares, QStringLiteral("D7601:250.00:true,C7602:250.00:true"));
    EXPECT_EQ(Donos(CaixaB), 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod = 7622 and doctipo = 'CRV' and docdevparcod = 4220")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod in (7620, 7621) and doctipo = 'CRC'")), 2);
}

// Two stations load the same box and both adjust it: the first transfers, the second waits on
// the box, finds the summary changed and writes nothing; a movement posted between the load and
// the adjustment refuses it as well. The origin never goes below its drawer reserve.
TEST_F(AcertoCaixaTest, ResumoAlteradoDesdeACarga)
{
    ExecutarComando(QStringLiteral("insert into fun (funparcod, funcxcod) values (4220, 7601) on conflict (funparcod) do update set funcxcod = 7601"));
    const QString alterado = QStringLiteral("O resumo do caixa mudou desde que foi carregado. Carregue-o novamente.");
    const auto saldoOrigem = [] {
        return Dec(QStringLiteral("select coalesce(sum(fretsaldovlsaldo), 0) from f_retornar_saldo_anterior(:0) where fretsaldocxcod = 7601"),
                   QDate::currentDate().addDays(1));
    };

    // a movement posted after the load
    const TDadosAcertoCaixa antes = Dados();
    Mov(CaixaA, "C", "20", QDate::currentDate());
    EXPECT_EQ(Recusa(antes), alterado);
    EXPECT_EQ(Transferencias(), 0);
    EXPECT_EQ(Donos(CaixaA), 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod = 7622 and doctipo = 'CRV'")), 0);

    // two stations on one box
    const TDadosAcertoCaixa primeira = Dados();
    const TDadosAcertoCaixa segunda = Dados();
    auto a = BancoTeste::novaConexao(QStringLiteral("acerto1"));
    a->iniciarTransacao();
    AcertarCaixa(primeira, {}, a.get());
    QString recusa;
    EXPECT_TRUE(Concorrente(a.get(), [&](TBancoDados *c) { AcertarCaixa(segunda, {}, c); }, recusa));
    EXPECT_EQ(recusa, alterado);
    EXPECT_EQ(Transferencias(), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv where cxmvcxcod = 7601 and cxmvtcxmvcod = 15 and cxmvtipo = 'D' and cxmvv = 270")), 1);
    EXPECT_EQ(saldoOrigem(), D("50"));
    EXPECT_EQ(Donos(CaixaB), 3);

    // only the lines left marked are compared: a summary reloaded now adjusts what is left
    TDadosAcertoCaixa resto = Dados("0");
    ASSERT_EQ(resto.linhas.size(), 1);
    AcertarCaixa(resto, {});
    EXPECT_EQ(saldoOrigem(), D("0"));
}

// The window: "&Novo" loads the summary, the reserve typed on the cash line, "&Acertar" with Yes.
TEST_F(AcertoCaixaTest, JanelaDeAcerto)
{
    // the built-in login: every right of the window
    UsuarioLogado = QStringLiteral("zorvane");
    ExecutarComando(QStringLiteral("insert into fun (funparcod, funcxcod) values (4220, 7601) on conflict (funparcod) do update set funcxcod = 7601"));
    auto *w = new TFormAcertoCX;
    EXPECT_FALSE(w->Novo());
    w->EditCXOrig->setText(QString::number(CaixaA));
    ASSERT_TRUE(w->Novo());
    ASSERT_EQ(w->DBGridDoc->rowCount(), 3);
    EXPECT_EQ(w->PanelTotal->text(), QStringLiteral("Total: 590,00"));
    w->DBGridDoc->item(0, TFormAcertoCX::ColGaveta)->setText(QStringLiteral("350,00"));
    EXPECT_EQ(w->Linhas().first().gaveta, Decimal(0));
    w->DBGridDoc->item(0, TFormAcertoCX::ColGaveta)->setText(QStringLiteral("50,00"));
    EXPECT_EQ(w->DBGridDoc->item(0, TFormAcertoCX::ColLiquido)->text(), QStringLiteral("250,00"));
    w->EditCXDest->setText(QString::number(CaixaB));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    ASSERT_TRUE(w->Acertar());
    EXPECT_FALSE(w->Carregado());
    EXPECT_EQ(Transferencias(), 2);
    EXPECT_EQ(Donos(CaixaB), 3);
    delete w;
}

} // namespace
} // namespace acerto_caixa_teste
