/*
 * Checks customer returns against a real database: saving them, refusing them and cancelling them.
 * A test starts from the sale invoiced in SetUp, describes a return with dados(), hands it to
 * TServicoDevolucaoCliente and reads the outcome back by SQL. rastro() condenses what a save
 * touches into one text, so comparing it before and after shows whether a refusal left anything
 * behind, and mensagem() turns the exception of a refusal into a text to compare. Two tests also
 * run competing stations on the same sale, where the lock on the sale invoice decides who may
 * save.
 */
#include "CancelamentoNotaTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/ChaveNFe.h"
#include "sales/invoicing/DevolucaoCliente.h"
#include "support/EstacoesSimultaneas.h"

#include <atomic>
#include <thread>

namespace {

// These codes are repeated as literals in the SQL of SetUp, so both places must change together.
// 9040 is issued by the company, 9041 by the customer (emission 'T'), and 9042 is the company's
// own with opnfestpend 'S', which sends the goods to pending stock.
constexpr int DevolucaoPropria = 9040;
constexpr int DevolucaoTerceiros = 9041;
constexpr int DevolucaoAvaria = 9042;
constexpr int MotivoComum = 1;
// Reason 2 is inserted with tdvnf_trataavaria 'S', reason 1 with 'N'.
constexpr int MotivoAvaria = 2;

// The sale has two products: 2 bales of rice, which are tracked by batch, and 3 units of beans.
// The quantities expected in the tests follow from these.
class DevolucaoClienteTest : public BaseCancelamento {
protected:
    void SetUp() override
    {
        BaseCancelamento::SetUp();
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnftipoemissaonf, opnfestpend) values "
                                       "(9040, 'DEVOLUCAO', 'E', 'GC', 'NF', 'P', 'N'), (9041, 'DEVOLUCAO TERCEIROS', 'E', 'GC', 'NF', 'T', 'N'), "
                                       "(9042, 'DEVOLUCAO AVARIA', 'E', 'GC', 'NF', 'P', 'S')"));
        // Links the two own-emission operations to a layout of company 900, whose counter el.elseq
        // supplies the invoice number. Operation 9041 gets no row because its number and series
        // are typed in from the customer's invoice.
        ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (900, 9040, 9001), (900, 9042, 9001)"));
        ExecutarComando(QStringLiteral("insert into tdvnf (tdvnf_id, tdvnf_descricao, tdvnf_trataavaria) values (1, 'DESISTENCIA', 'N'), "
                                       "(2, 'AVARIA', 'S')"));
        // the sale CFOP's return CFOP: a return goes out with it
        ExecutarComando(QStringLiteral("insert into cfop (cfopcod, cfopdes, cfopnat, cfop_devolucao) values (5102, 'VENDA', 'S', 1202) "
                                       "on conflict (cfopcod) do update set cfop_devolucao = 1202"));
        venda = Faturar(91001);
    }

    // The defaults describe the plainest return: own emission, common reason, no batches. An item
    // reads product, packaging, quantity returned, quantity damaged and one more value that stays
    // zero here; a batch reads product, packaging, batch, quantity returned and quantity damaged.
    TDadosDevolucaoCliente dados(std::vector<TItemDevolucaoCliente> itens, std::vector<TLoteDevolucaoCliente> lotes = {},
                                 int operacao = DevolucaoPropria, int motivo = MotivoComum)
    {
        TDadosDevolucaoCliente d;
        d.notaVenda = venda;
        d.operacao = operacao;
        d.motivo = motivo;
        d.itens = std::move(itens);
        d.lotes = std::move(lotes);
        return d;
    }

    // Quantities are given as text so that a value such as 2.5001 is not first rounded by a
    // double.
    static Decimal dec(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }
    static QString texto(const QString &sql, const QVariant &a = QVariant()) { return ValorTexto(SelecionarValor(sql, a)); }

    // What a save and its cancellation change, as one text.
    QString rastro() const
    {
        // The parts are, from 0: live returns of the sale, credit on the sale, invoice counter,
        // stock with pending stock, and batch stock. concat_ws leaves out nulls, so the section
        // numbers used by the tests hold only while the earlier parts are filled.
        return texto(QStringLiteral("select concat_ws('|', (select count(*) from nf where nfdevolnfcod = :0 and nfsta <> 'EX'), "
                                    "(select nfvlcreddevol from nf where nfcod = :1), (select elseq from el where elempparcod = 900), "
                                    "(select string_agg(estqtde::numeric(15,2) || '/' || estqtdepend::numeric(15,2), ',' order by estprocod) "
                                    "   from est where estempparcod = 900), "
                                    "(select string_agg(estloteqtde::numeric(15,2)::text, ',' order by estlotelotecod) from estlote "
                                    "   where estloteempparcod = 900))"),
                     QVariantList{venda, venda});
    }

    static QString chave(int numero, int serie)
    {
        // The leading 20 digits are followed by model 55, series in 3 digits, number in 9, one
        // digit and an 8-digit code, 43 in all; the check digit makes 44. For chave(5, 1) the
        // middle part is 55 001 000000005.
        const QString primeiros = QStringLiteral("35261212345678000199") + QStringLiteral("55") + QStringLiteral("%1").arg(serie, 3, 10, QLatin1Char('0')) +
                                  QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0')) + QStringLiteral("1") + QStringLiteral("12345678");
        return primeiros + DigitoChaveNFe(primeiros);
    }

    // Returns an empty text when f succeeds, the message of an Excecao, or a marker for Abortar,
    // where the user was told by a dialog instead. Other exceptions pass through and fail the
    // test.
    static QString mensagem(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const Abortar &) {
            return QStringLiteral("<abortado>");
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return QString();
    }

    int venda = 0;
};

TEST_F(DevolucaoClienteTest, DevolucaoParcialNumeraMovimentaECredita)
{
    const QString antes = rastro();
    TServicoDevolucaoCliente s;
    const int nf = s.Gravar(dados({{Feijao, UnidadeFeijao, dec("1"), dec("0"), dec("0")}}));
    ASSERT_GT(nf, 0);
    // Number 102 of series 1 points to the sale, is of own emission with reason 1, is worth 7.10
    // and generates a credit of 7.10. It has one nfe row and one item. That item keeps sequence 2
    // although it is the only one returned, so it can be matched to its line in the sale.
    EXPECT_EQ(texto(QStringLiteral("select concat_ws('|', nfnum, nfserie, (nfdevolnfcod = :0)::text, nftipoemissao, nfmotivdevolnfcod, nfvl, "
                                   "nfvlcreddevolgerado, (select count(*) from nfe where nfenfcod = nf.nfcod), "
                                   "(select string_agg(nfiseq || ':' || nfiqtde::numeric(10,2) || ':' || nfivl, ',') from nfi where nfinfcod = nf.nfcod)) "
                                   "from nf where nfcod = :1"),
                    QVariantList{venda, nf}).toStdString(),
              std::string("102|1|true|P|1|7.10|7.10|1|2:1.00:7.10"));
    EXPECT_EQ(texto(QStringLiteral("select nfvlcreddevol::text from nf where nfcod = :0"), venda), QStringLiteral("7.10"));
    // The sale of 3 left 497 units in stock; the one returned makes 498.
    EXPECT_EQ(texto(QStringLiteral("select estqtde::numeric(10,2)::text from est where estempparcod = 900 and estprocod = 9002")), QStringLiteral("498.00"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvnatcod = 'E' and estmvprocod = 9002")), 1);
    const auto restantes = TServicoDevolucaoCliente::RestantesItens(venda);
    // Relies on beans being the last product in the list, which the next check confirms. Of 3 sold
    // and 1 returned, 2 remain.
    const auto *feijao = &restantes.back();
    EXPECT_EQ(feijao->produto, Feijao);
    EXPECT_EQ(feijao->restante, dec("2"));

    // the cancellation puts stock and credit back exactly, and only once
    s.Cancelar(nf);
    EXPECT_EQ(texto(QStringLiteral("select nfsta from nf where nfcod = :0"), nf), QStringLiteral("EX"));
    const QString depois = rastro();
    EXPECT_EQ(depois.section(QLatin1Char('|'), 0, 0).toStdString(), "0");
    EXPECT_EQ(depois.section(QLatin1Char('|'), 1, 1).toStdString(), "0.00");
    // From section 3 onwards come stock and batches, which must equal the state before the return.
    // Section 2, the invoice counter, is left out because a cancellation does not give the number
    // back.
    EXPECT_EQ(depois.section(QLatin1Char('|'), 3).toStdString(), antes.section(QLatin1Char('|'), 3).toStdString());
    EXPECT_EQ(mensagem([&] { s.Cancelar(nf); }), QStringLiteral("Esta nota fical já está cancelada"));
}

TEST_F(DevolucaoClienteTest, LotesAvariaEDevolucaoTotalComOutrasDespesas)
{
    // Other expenses of 3.00 on the sale have no line among the items, so they can enter the
    // credit only through the rule for a total return.
    ExecutarComando(QStringLiteral("update nf set nfvloutrasdesp = 3.00 where nfcod = :0"), venda);
    const auto lotesVenda = TServicoDevolucaoCliente::RestantesLotes(venda);
    ASSERT_FALSE(lotesVenda.empty());
    std::vector<TLoteDevolucaoCliente> lotes;
    Decimal soma;
    for (const auto &l : lotesVenda) {
        // Takes back whatever each batch still has, once as returned and once as damaged. The sum
        // must match the 2 bales of the item below.
        lotes.push_back({l.produto, FardoArroz, l.lote, l.restante, l.restante});
        soma += l.restante;
    }
    ASSERT_EQ(soma, dec("2"));
    TServicoDevolucaoCliente s;
    // Beans are entered with no damaged quantity, yet 3.00 is expected as pending: operation and
    // reason both treat damage, and that overrides what was typed.
    const int nf = s.Gravar(dados({{Arroz, FardoArroz, dec("2"), dec("2"), dec("0")}, {Feijao, UnidadeFeijao, dec("3"), dec("0"), dec("0")}},
                                  lotes, DevolucaoAvaria, MotivoAvaria));
    // damage treated: everything returned goes to pending stock, batches too
    EXPECT_EQ(texto(QStringLiteral("select string_agg(nfiqtdedevolpend::numeric(10,2)::text, ',' order by nfiseq) from nfi where nfinfcod = :0"), nf).toStdString(),
              std::string("2.00,3.00"));
    // The 2 bales are 10 units each, so 20 units show up as pending.
    EXPECT_EQ(texto(QStringLiteral("select estqtde::numeric(10,2) || '/' || estqtdepend::numeric(10,2) from est where estempparcod = 900 "
                                   "and estprocod = 9001")).toStdString(),
              std::string("1000.00/20.00"));
    // The first batch went from 895 to 900 and the second from 0 to 15, together the 20 units of
    // the 2 bales. The cancellation below has to bring back 895 and 0.
    EXPECT_EQ(texto(QStringLiteral("select string_agg(estloteqtde::numeric(10,2)::text, ',' order by estlotelotecod) from estlote "
                                   "where estloteempparcod = 900")).toStdString(),
              std::string("900.00,15.00,85.00"));
    // a total return: the sale's other expenses join the credit, and the cancellation takes back that same amount
    const Decimal vl = ValorDecimal(SelecionarValor(QStringLiteral("select nfvl from nf where nfcod = :0"), nf));
    // Return value plus the 3.00 of other expenses. After the cancellation the credit is 0.00, so
    // those 3.00 must be taken off as well and not just nfvl.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select nfvlcreddevol from nf where nfcod = :0"), venda)), vl + dec("3"));
    s.Cancelar(nf);
    EXPECT_EQ(texto(QStringLiteral("select nfvlcreddevol::text from nf where nfcod = :0"), venda), QStringLiteral("0.00"));
    EXPECT_EQ(texto(QStringLiteral("select string_agg(estloteqtde::numeric(10,2)::text, ',' order by estlotelotecod) from estlote "
                                   "where estloteempparcod = 900")).toStdString(),
              std::string("895.00,0.00,85.00"));
}

TEST_F(DevolucaoClienteTest, EntradaRecusadaNaoGravaNadaNemGastaNumero)
{
    // A fractional quantity lets the limit be tested closely: 2.5001 is refused below by 0.0001,
    // while 2.5 is accepted at the end.
    ExecutarComando(QStringLiteral("update nfi set nfiqtde = 2.5 where nfinfcod = :0 and nfiprocod = 9002"), venda);
    const QString antes = rastro();
    // Each entry spoils one thing in an otherwise acceptable return and names the exact message,
    // so the order of the checks in Gravar matters only where one entry would break two rules. In
    // the batch entry 0.5 and 0.75 add up to 1.25, above the 1 of the item.
    const struct {
        const char *caso;
        TDadosDevolucaoCliente d;
        QString esperado;
    } casos[] = {
        {"mais que o restante", dados({{Feijao, UnidadeFeijao, dec("2.5001"), dec("0"), dec("0")}}),
         QStringLiteral("Não se pode devolver mais do que a quantidade restante a ser devolvida.")},
        {"avariada acima da devolvida", dados({{Feijao, UnidadeFeijao, dec("1"), dec("2"), dec("0")}}),
         QStringLiteral("A Quantidade devolvida pendente não pode ser maior que a quantidade devolvida.")},
        {"nada devolvido", dados({{Feijao, UnidadeFeijao, dec("0"), dec("0"), dec("0")}}), QStringLiteral("Informe a qtde devolvida do(s) produto(s).")},
        {"sem motivo", dados({{Feijao, UnidadeFeijao, dec("1"), dec("0"), dec("0")}}, {}, DevolucaoPropria, 0),
         QStringLiteral("Informe o Motivo da Devolução")},
        {"lotes acima do item", dados({{Arroz, FardoArroz, dec("1"), dec("0"), dec("0")}}, {{Arroz, FardoArroz, 9001, dec("0.5"), dec("0")},
                                                                                          {Arroz, FardoArroz, 9002, dec("0.75"), dec("0")}}),
         QStringLiteral(" A quantitdade devolvida do produto está inferior às somas das quantidades devolvidas nos lotes. \r\n Produto : 9001\r\n"
                        " Quantidade devolvida calculada nos lotes  : 1.25\r\n Quantidade devolvida no item : 1")},
        {"produto fora da venda", dados({{9003, 9031, dec("1"), dec("0"), dec("0")}}),
         QStringLiteral("O produto 9003 não consta na nota fiscal de venda e não pode ser devolvido.")},
        {"chave em emissão própria", [&] {
             auto d = dados({{Feijao, UnidadeFeijao, dec("1"), dec("0"), dec("0")}});
             // The key itself is valid. It is refused only because operation 9040 issues its own
             // invoice.
             d.chave = chave(5, 1);
             return d;
         }(),
         QStringLiteral("Operação com emissão própria não deve ter uma chave informada.")},
        {"dígito errado", [&] {
             auto d = dados({{Feijao, UnidadeFeijao, dec("1"), dec("0"), dec("0")}}, {}, DevolucaoTerceiros);
             d.chave = chave(5, 1);
             // Position 43 is the check digit. A '0' becomes '1' and any other digit becomes '0',
             // so the result always differs from the correct one.
             d.chave[43] = d.chave[43] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
             d.numero = 5;
             d.serie = QStringLiteral("1");
             return d;
         }(),
         QStringLiteral("Chave da nota fiscal de devolução inválida.")},
        {"número diferente da chave", [&] {
             auto d = dados({{Feijao, UnidadeFeijao, dec("1"), dec("0"), dec("0")}}, {}, DevolucaoTerceiros);
             d.chave = chave(5, 1);
             // The key carries 5 and the typed number is 6; both appear in the message.
             d.numero = 6;
             d.serie = QStringLiteral("1");
             return d;
         }(),
         QStringLiteral("Número de Nota na chave diferente do número de nota informado.\r\nNúmero da Nota na chave  :5\r\nNúmero da Nota informado :6")},
        {"série 001 contra 001", [&] {
             auto d = dados({{Feijao, UnidadeFeijao, dec("1"), dec("0"), dec("0")}}, {}, DevolucaoTerceiros);
             d.chave = chave(5, 1);
             d.numero = 5;
             // The series is compared as text after the key's "001" has been reduced to "1". A
             // typed "001" therefore does not match, while "1" is accepted further down.
             d.serie = QStringLiteral("001");
             return d;
         }(),
         QStringLiteral("Série da Nota na chave diferente da série informada.\r\nSérie na chave  :1\r\nSérie informada :001")},
    };
    for (const auto &c : casos) {
        TServicoDevolucaoCliente s;
        EXPECT_EQ(mensagem([&] { s.Gravar(c.d); }).toStdString(), c.esperado.toStdString()) << c.caso;
        // rastro() contains the invoice counter, so equality also proves that the refused return
        // drew no number.
        EXPECT_EQ(rastro().toStdString(), antes.toStdString()) << c.caso;
    }
    // 2.5 sold limits 2.5 exactly
    TServicoDevolucaoCliente s;
    // Nothing has been returned before this point, since the refused cases saved nothing; the full
    // 2.5 is still available.
    EXPECT_GT(s.Gravar(dados({{Feijao, UnidadeFeijao, dec("2.5"), dec("0"), dec("0")}})), 0);
    // a key of the customer's own invoice: number and series as typed, the key kept
    auto d = dados({{Arroz, FardoArroz, dec("0.5"), dec("0"), dec("0")}}, {}, DevolucaoTerceiros);
    d.chave = chave(5, 1);
    d.numero = 5;
    d.serie = QStringLiteral("1");
    const int externa = s.Gravar(d);
    // Reads back the typed number and series, emission 'T' and the key from nfe, which must be the
    // one handed in and not a newly generated one.
    EXPECT_EQ(texto(QStringLiteral("select nfnum || '/' || nfserie || '/' || nftipoemissao || '/' || (select nfechave from nfe where nfenfcod = nfcod) "
                                   "from nf where nfcod = :0"),
                    externa),
              QStringLiteral("5/1/T/") + chave(5, 1));
}

TEST_F(DevolucaoClienteTest, CreditoJaUsadoImpedeOCancelamento)
{
    TServicoDevolucaoCliente s;
    const int nf = s.Gravar(dados({{Feijao, UnidadeFeijao, dec("1"), dec("0"), dec("0")}}));
    // The return generated 7.10 of credit but only 5 is left on the sale, as if the customer had
    // used part of it. Taking back 7.10 is no longer possible.
    ExecutarComando(QStringLiteral("update nf set nfvlcreddevol = 5 where nfcod = :0"), venda);
    const QString antes = rastro();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // The reason is shown in a dialog and the work then ends with Abortar, hence the marker and
    // not a message.
    EXPECT_EQ(mensagem([&] { s.Cancelar(nf); }), QStringLiteral("<abortado>"));
    ASSERT_FALSE(RespondedorDialogos::instancia().textos().isEmpty());
    // The texts of all dialogs are joined so that the check does not depend on which one carried
    // the message.
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().join(QLatin1Char('#')).contains(
        QStringLiteral("Não é possível cancelar essa nota pois o valor da mesma já foi utilizado no abatimento")))
        << RespondedorDialogos::instancia().textos().join(QLatin1Char('#')).toStdString();
    EXPECT_EQ(rastro().toStdString(), antes.toStdString());
    EXPECT_EQ(texto(QStringLiteral("select nfsta from nf where nfcod = :0"), nf), QStringLiteral("FT"));
}

// Another station returns the last units while this one saves: this one waits on the sale
// invoice, then reads what is left and refuses, without spending a number of the series.
TEST_F(DevolucaoClienteTest, DuasEstacoesNaoDevolvemAlemDoVendido)
{
    // Only the counter is compared here. The other parts of rastro() change anyway when station A
    // commits its return.
    const QString antes = texto(QStringLiteral("select elseq from el where elempparcod = 900"));
    // The server process of this test's own connection, read before the thread starts. Station A
    // uses it to see when this session is blocked by its lock.
    std::atomic<int> pidPrincipal{ValorInteiro(SelecionarValor(QStringLiteral("select pg_backend_pid()")))};
    std::atomic<bool> pronta{false};
    std::atomic<bool> esperou{false};
    // A local copy, so the thread does not reach into the fixture.
    const int notaVenda = venda;
    // station A returns the last 3 units and holds the sale invoice until this station waits on it
    std::thread a([&] {
        // Station A needs a session of its own, because a row lock makes only other sessions wait.
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_a"));
        conexao->iniciarTransacao();
        // sql is taken by value since replace() changes it in place. The order matters: the lock
        // on the sale comes first, then the return, then its item, which finds the invoice through
        // currval of the same session.
        for (QString sql :
             {QStringLiteral("select 1 from nf where nfcod = %1 for update"),
              QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdevolnfcod) "
                             "values (nextval('nf_nfcod_seq'), 900, 901, 777, '9', 'FT', 9040, %1)"),
              QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nfiqtde) values (currval('nf_nfcod_seq'), 9002, 9021, 3)")}) {
            TConsulta q(sql.replace(QStringLiteral("%1"), QString::number(notaVenda)), conexao.get());
            q.executar();
        }
        // Signals that the lock is held and the return written but not yet committed. Setting it
        // earlier would let the main thread read the sale before the lock exists.
        pronta = true;
        // Keeps the transaction open until the main session is waiting. The commit then releases
        // it, and the 3 returned units become visible to it.
        esperou = BancoTeste::aguardarBloqueio(pidPrincipal);
        conexao->confirmarTransacao();
    });
    while (!pronta) std::this_thread::yield();
    TServicoDevolucaoCliente s;
    // Asks for 3 units, which were still available when the call began. The refusal shows that the
    // remainder is read after the lock is obtained: 3 sold less 3 returned leaves 0.
    const QString recusa = mensagem([&] { s.Gravar(dados({{Feijao, UnidadeFeijao, dec("3"), dec("0"), dec("0")}})); });
    // Joined before esperou is read, because the thread sets it shortly before its commit.
    a.join();
    EXPECT_TRUE(esperou);
    EXPECT_EQ(recusa.toStdString(), "Não se pode devolver mais do que a quantidade restante a ser devolvida.");
    EXPECT_EQ(texto(QStringLiteral("select elseq from el where elempparcod = 900")), antes);
    // The single return found is the one of station A.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfdevolnfcod = :0"), venda), 1);
}

// A sale item without a packaging code, with packaging 0 or with its own: at most what was
// sold comes back, whether the returns come one after another or three at once, and a refused
// return draws no number of the series.
TEST_F(DevolucaoClienteTest, EmbalagemNulaZeroOuPropriaNuncaDevolveAlemDoVendido)
{
    // embalagemVenda is a piece of SQL, so it can hold null; embalagem is the number the return
    // carries. For a sale without packaging the return hands over 0, and the two still have to be
    // recognised as the same item.
    struct Caso {
        const char *nome;
        const char *embalagemVenda;   // the sale item's nfiuvecod
        int embalagem;                // as the return window hands it
    };
    const Caso casos[] = {{"sem embalagem", "null", 0}, {"embalagem 0", "0", 0}, {"embalagem própria", "9021", UnidadeFeijao}};
    const QString restante = QStringLiteral("Não se pode devolver mais do que a quantidade restante a ser devolvida.");
    // Reads the counter of company 900; a draw raises it by one.
    const auto serie = [] { return Contar(QStringLiteral("select elseq from el where elempparcod = 900")); };
    // Sums the beans in returns that are not cancelled, which must never exceed vendida.
    const auto devolvida = [this] {
        return ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(d.nfiqtde), 0) from nfi d join nf r on r.nfcod = d.nfinfcod "
                                                           "where r.nfdevolnfcod = :0 and r.nfsta <> 'EX' and d.nfiprocod = 9002"),
                                            venda));
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // the earlier case's returns cancelled: the whole sale is returnable again
        ExecutarComando(QStringLiteral("update nf set nfsta = 'EX' where nfdevolnfcod = :0"), venda);
        // The packaging is joined into the statement as text because null has to appear as the
        // keyword.
        ExecutarComando(QStringLiteral("update nfi set nfiuvecod = ") + QLatin1String(c.embalagemVenda) +
                            QStringLiteral(" where nfinfcod = :0 and nfiprocod = 9002"),
                        venda);
        const Decimal vendida =
            ValorDecimal(SelecionarValor(QStringLiteral("select sum(nfiqtde) from nfi where nfinfcod = :0 and nfiprocod = 9002"), venda));
        ASSERT_GT(vendida, Decimal());
        const auto tudo = dados({{Feijao, c.embalagem, vendida, dec("0"), dec("0")}});
        // one after another: everything, then nothing more
        TServicoDevolucaoCliente s;
        ASSERT_GT(s.Gravar(tudo), 0);
        // Taken after the accepted return, so it is the level at which the two refusals must leave
        // the counter.
        const int numeros = serie();
        // One unit is refused as well as the whole quantity, so the check adds up earlier returns
        // and does not just compare the request with the quantity sold.
        EXPECT_EQ(mensagem([&] { s.Gravar(dados({{Feijao, c.embalagem, dec("1"), dec("0"), dec("0")}})); }), restante);
        EXPECT_EQ(mensagem([&] { s.Gravar(tudo); }), restante);
        EXPECT_EQ(serie(), numeros);
        EXPECT_EQ(devolvida(), vendida);
        for (const auto &r : TServicoDevolucaoCliente::RestantesItens(venda))
            if (r.produto == Feijao) EXPECT_EQ(r.restante, Decimal());
        // three stations returning everything at once: one saves, two are refused
        ExecutarComando(QStringLiteral("update nf set nfsta = 'EX' where nfdevolnfcod = :0"), venda);
        const int antes = serie();
        const QStringList r = GravarEmEstacoesSimultaneas(3, [&] {
            // Each station has its own service object; tudo is shared and only read.
            TServicoDevolucaoCliente outra;
            outra.Gravar(tudo);
        });
        // An empty text stands for the station that saved, and the other two report the quantity
        // refusal.
        EXPECT_EQ(r, (QStringList{QString(), restante, restante}));
        EXPECT_EQ(devolvida(), vendida);
        // Three attempts raise the counter by one, so the refused stations stopped before drawing
        // a number.
        EXPECT_EQ(serie(), antes + 1);
    }
}

// A partial return of an item sold with IPI, PIS/COFINS and ST: the return CFOP (the
// operation's own or the sale CFOP's return CFOP), the return CSTs and the values scaled to
// the quantity returned; a customer in the Federal District carries the ST as other expenses.
// Without a return CFOP the return is refused and nothing is saved.
TEST_F(DevolucaoClienteTest, CfopCstsEValoresDaDevolucaoParcial)
{
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (99101, 'SAO PAULO', 'SP'), (99102, 'BRASILIA', 'DF') "
                                   "on conflict do nothing"));
    // Company 900 and customer 901 both start in Sao Paulo as ICMS contributors. The cases then
    // move the customer only.
    ExecutarComando(QStringLiteral("update par set parmuncod = 99101, parcontricms = 'S' where parcod in (900, 901)"));
    ExecutarComando(QStringLiteral("update emp set empregtribcod = 3 where empparcod = 900"));
    // These are the totals for 3 units, and one unit is returned. IPI 3.00 gives 1.00, PIS 0.35
    // gives 0.12 after rounding, COFINS 1.62 gives 0.54, the ST base 30.00 gives 10.00, ST 6.00
    // gives 2.00 and the cost 12.00 gives 4.00.
    ExecutarComando(QStringLiteral("update nfi set nfivlipi = 3.00, nficstipicod = '50', nficstpiscofinscod = '01', nfibcpis = 21.30, nfivlpis = 0.35, "
                                   "nfibccofins = 21.30, nfivlcofins = 1.62, nfibcicmsst = 30.00, nfivlicmsst = 6.00, nfialiqicmsst = 18, "
                                   "nficustoreal = 12.00 where nfinfcod = :0 and nfiprocod = 9002"),
                    venda);
    // Place of the customer, contributor flag and opnfcfop together decide the CFOP. With 'N' the
    // operation's own codes are ignored and the return CFOP of the sale's 5102 is used, which is
    // 1202.
    struct Caso {
        const char *nome;
        const char *municipio;   // of the customer
        const char *contribuinte;
        const char *cfopOperacao;   // opnfcfop of the return operation
        // nficfopcod nficstipicod nficstpiscofinscod nfivlipi nfivlpis nfivlcofins nfibcicmsst nfivlicmsst nfialiqicmsst
        // nfivloutrasdesp nficustoreal | nfvl
        const char *esperado;
    };
    // The invoice total is 10.10 in each case: 7.10 for the goods, 1.00 IPI and 2.00 ST. For the
    // Federal District the ST fields are zero and the 2.00 appears under other expenses, so the
    // total does not change.
    const Caso casos[] = {
        {"CFOP de devolução do CFOP da venda", "99101", "S", "N", "1202 00 50 1.00 0.12 0.54 10.00 2.00 18.0000 0.00 4.00|10.10"},
        {"CFOP estadual da operação", "99101", "S", "S", "1411 00 50 1.00 0.12 0.54 10.00 2.00 18.0000 0.00 4.00|10.10"},
        {"Distrito Federal: ST como outras despesas", "99102", "S", "S", "2411 00 50 1.00 0.12 0.54 0.00 0.00 0.0000 2.00 4.00|10.10"},
        {"não contribuinte", "99101", "N", "S", "1949 00 50 1.00 0.12 0.54 10.00 2.00 18.0000 0.00 4.00|10.10"},
    };
    // Three different codes make the choice visible: 1411 for a customer in the company's state,
    // 2411 for another state and 1949 for a customer who is not a contributor.
    ExecutarComando(QStringLiteral("update opnf set opnfcfopcode = 1411, opnfcfopcodi = 2411, opnfcfopcodincontricms = 1949 where opnfcod = :0"),
                    DevolucaoPropria);
    TServicoDevolucaoCliente s;
    for (const Caso &c : casos) {
        ExecutarComando(QStringLiteral("update par set parmuncod = :0, parcontricms = :1 where parcod = 901"),
                        {QString::fromLatin1(c.municipio).toInt(), QString::fromLatin1(c.contribuinte)});
        ExecutarComando(QStringLiteral("update opnf set opnfcfop = :0 where opnfcod = :1"), {QString::fromLatin1(c.cfopOperacao), DevolucaoPropria});
        const int nf = s.Gravar(dados({{Feijao, UnidadeFeijao, dec("1"), dec("0"), dec("0")}}));
        ASSERT_GT(nf, 0) << c.nome;
        EXPECT_EQ(texto(QStringLiteral("select concat_ws(' ', nficfopcod, nficstipicod, nficstpiscofinscod, nfivlipi, nfivlpis, nfivlcofins, "
                                       "nfibcicmsst, nfivlicmsst, nfialiqicmsst, nfivloutrasdesp, nficustoreal::numeric(15,2)) "
                                       "|| '|' || (select nfvl from nf where nfcod = :0) from nfi where nfinfcod = :1"),
                        QVariantList{nf, nf}),
                  QString::fromLatin1(c.esperado))
            << c.nome;
        // Frees the unit again. Without it the 3 units sold would not be enough for the four
        // cases.
        s.Cancelar(nf);
    }
    // no return CFOP anywhere: refused, nothing saved
    ExecutarComando(QStringLiteral("update opnf set opnfcfop = 'N' where opnfcod = :0"), DevolucaoPropria);
    // Together with opnfcfop 'N' this removes both places a return CFOP can come from.
    ExecutarComando(QStringLiteral("update cfop set cfop_devolucao = null where cfopcod = 5102"));
    // Also serves the CST check at the end: in between, only cfop and nfi are changed, and neither
    // enters rastro().
    const QString antes = rastro();
    // Counts the whole table, since rastro() sees only live returns that point to this sale.
    const int notas = Contar(QStringLiteral("select count(*) from nf"));
    EXPECT_TRUE(mensagem([&] { s.Gravar(dados({{Feijao, UnidadeFeijao, dec("1"), dec("0"), dec("0")}})); })
                    .startsWith(QStringLiteral("CFOP de devolução não configurado. Verificar:")));
    EXPECT_EQ(rastro(), antes);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), notas);
    // a sale PIS/COFINS CST without its return CST in the company's regime: refused as well
    ExecutarComando(QStringLiteral("update cfop set cfop_devolucao = 1202 where cfopcod = 5102"));
    // The CFOP has been restored before this, so the refusal can only come from CST 77. Otherwise
    // the CFOP message would appear first.
    ExecutarComando(QStringLiteral("update nfi set nficstpiscofinscod = '77' where nfinfcod = :0 and nfiprocod = 9002"), venda);
    EXPECT_EQ(mensagem([&] { s.Gravar(dados({{Feijao, UnidadeFeijao, dec("1"), dec("0"), dec("0")}})); }),
              QStringLiteral("Não foi possivel encontrar uma CST de devolução revefente à CST:77"));
    EXPECT_EQ(rastro(), antes);
}

// A return operation that keeps stock pending tells so before saving.
TEST_F(DevolucaoClienteTest, OperacaoQueTrataAvariaAvisa)
{
    // Both rounds use the common reason and no damaged quantity, so the operation alone decides
    // about the warning. 9042 has opnfestpend 'S' and 9040 has 'N'.
    for (const int operacao : {DevolucaoPropria, DevolucaoAvaria}) {
        QStringList avisos;
        TDadosDevolucaoCliente d = dados({{Feijao, UnidadeFeijao, dec("1"), dec("0"), dec("0")}}, {}, operacao);
        // The service reports through this callback, not a dialog. The save still goes on after
        // the warning and returns a code.
        d.avisar = [&avisos](const QString &a) { avisos << a; };
        TServicoDevolucaoCliente s;
        const int nf = s.Gravar(d);
        ASSERT_GT(nf, 0);
        if (operacao == DevolucaoAvaria)
            EXPECT_EQ(avisos, QStringList{QStringLiteral("Foi selecionado uma operação que trata avaria.\r\nTodos os produtos serão laçados com o "
                                                         "estoque \"Pendente\".")});
        else
            EXPECT_TRUE(avisos.isEmpty());
        s.Cancelar(nf);
    }
}

} // namespace

namespace {

// The return names its sale in the observation's first line, a fiscal coupon's return is the
// company's own, and the sale's representatives, order, freight kind and driver go along.
TEST_F(DevolucaoClienteTest, ReferenciaParceiroEDadosCopiadosDaVenda)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (9801, 'MOTORISTA'), (9802, 'SUPERVISOR'), (9803, 'AUXILIAR') "
                                   "on conflict (parcod) do nothing"));
    // Driver, supervisor and assistant get three different codes so that a mix-up between the
    // columns would show. The series has letters and digits because the two reference texts use it
    // differently.
    ExecutarComando(QStringLiteral("update nf set nfmotparcod = 9801, nfsupparcod = 9802, nfrcaauxparcod = 9803, nftipofrete = 'F', "
                                   "nfserie = 'A12' where nfcod = :0"),
                    venda);
    // Number, date, representative and order are read from the sale and not written as constants.
    // Sections 0 and 1 go into the reference, sections 2 and 3 into the row expected of the
    // return.
    const QString vendaDados = texto(QStringLiteral("select concat_ws('|', nfnum, to_char(nfdtemi, 'DD/MM/YYYY'), nfrcaparcod, nfpvcod) "
                                                    "from nf where nfcod = :0"),
                                     venda);
    const QString numero = vendaDados.section(u'|', 0, 0);
    const QString data = vendaDados.section(u'|', 1, 1);
    struct Caso {
        const char *especie;
        int parceiro;
        QString referencia;
    };
    // For 'NF' the partner is customer 901 and the series appears whole as A12. For 'CF' the
    // partner is company 900 and only the digits 12 are given, as the PDV number.
    const Caso casos[] = {
        {"NF", 901, QStringLiteral(" Nota de Devolução referente à nota: %1 Serie:A12 De:%2").arg(numero, data)},
        {"CF", 900, QStringLiteral(" Nota de Devolução referente ao Cupom Fiscal: %1 PDV:12 De:%2").arg(numero, data)},
    };
    for (const Caso &c : casos) {
        // Changes the kind on the operation of the sale, not on that of the return, because the
        // sale decides which wording applies.
        ExecutarComando(QStringLiteral("update opnf set opnfesp = :0 where opnfcod = (select nfopnfcod from nf where nfcod = :1)"),
                        {QString::fromLatin1(c.especie), venda});
        EXPECT_EQ(ReferenciaDevolucaoCliente(venda), c.referencia) << c.especie;
        TDadosDevolucaoCliente d = dados({{Feijao, UnidadeFeijao, dec("1"), dec("0"), dec("0")}});
        d.observacao = QStringLiteral("CLIENTE RECUSOU");
        TServicoDevolucaoCliente s;
        const int nf = s.Gravar(d);
        // The reference begins with a blank, which is gone in nfobs. The typed observation follows
        // it after one space, and the driver, supervisor, assistant and freight kind must equal
        // those set on the sale.
        EXPECT_EQ(texto(QStringLiteral("select concat_ws('|', nfparcod, nfobs, nfrcaparcod, nfpvcod, nfmotparcod, nfsupparcod, nfrcaauxparcod, "
                                       "nftipofrete) from nf where nfcod = :0"),
                        nf),
                  QStringLiteral("%1|%2 CLIENTE RECUSOU|%3|9801|9802|9803|F")
                      .arg(QString::number(c.parceiro), c.referencia.trimmed(), vendaDados.section(u'|', 2, 3)))
            << c.especie;
        // Gives the unit back, so the second kind starts from the same sale with nothing returned.
        s.Cancelar(nf);
    }
}

} // namespace
