// Correction letters of invoices and service invoices: what one save writes (document,
// items, recipient, letter and its lines) and that it writes it whole or not at all.
#include "edocs/correction/CartaCorrecao.h"
#include "framework/core/Excecao.h"
#include "framework/db/ControleTransacao.h"
#include "framework/output/RelatorioJasper.h"
#include "edocs/correction/FormNFCCe.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

namespace {

constexpr int kEmpresaCarta = 48001;
constexpr int kOutraEmpresaCarta = 48002;
constexpr int kClienteCarta = 48011;
// Has a row in par but none in cli, so the letter reads and writes its address in par; the
// customer above has both.
constexpr int kFornecedorCarta = 48012;
constexpr int kOpVendaCarta = 48501;
constexpr int kOpGerencialCarta = 48502;
constexpr int kOpOutraEspecieCarta = 48503;
constexpr int kProdutoCarta = 48101;
constexpr int kOutroProdutoCarta = 48102;
constexpr int kServicoCarta = 48201;
constexpr int kUsuarioCarta = 48099;

// Holds the rows and the small factories the letters are tried on. nota() and servico() each give
// a fresh document, linhas() reads what a letter recorded and retrato() what the save did to the
// document itself.
class CartaCorrecaoTest : public TesteComBanco {
protected:
    void TearDown() override
    {
        // The login is shared by the whole program, so it is emptied here lest a later test
        // inherit its rights.
        UsuarioLogado.clear();
        TesteComBanco::TearDown();
    }
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // the window's write actions follow the login's rights: the built-in login holds them all
        UsuarioLogado = QStringLiteral("zorvane");
        // The login is set again for each test because TearDown clears it, while the rows below
        // are planted once per process.
        static bool base = false;
        if (base)
            return;
        base = true;
        ExecutarComando(QStringLiteral(
            "insert into par (parcod, pardes, parfan, parrua, parbai, parcep, parfone) values "
            "(48001, 'DISTRIBUIDORA CARTA LTDA', 'CARTA', 'RUA A', 'CENTRO', '01001000', '1111'), "
            "(48002, 'OUTRA EMPRESA LTDA', 'OUTRA', 'RUA B', 'CENTRO', '01001000', '2222'), "
            "(48011, 'CLIENTE DA CARTA SA', 'CLICARTA', 'RUA PRINCIPAL DO PAR', 'BAIRRO PAR', '01002000', '3333'), "
            "(48012, 'FORNECEDOR DA CARTA LTDA', 'FORCARTA', 'RUA DO FORNECEDOR', 'INDUSTRIAL', '01003000', '4444'), "
            "(48099, 'USUARIO DA CARTA', 'USUCARTA', '', '', '', '') on conflict do nothing"));
        // With this row the customer's address comes from cli: the street in a letter is RUA DE
        // ENTREGA 10, not the RUA PRINCIPAL DO PAR kept in par.
        ExecutarComando(QStringLiteral(
            "insert into cli (cliparcod, cliruaent, clibaient, clicepent, clifoneent) values "
            "(48011, 'RUA DE ENTREGA 10', 'VILA ENTREGA', '01004000', '5555') on conflict do nothing"));
        // The first is fiscal (C) and of species NF; each of the others misses one of the two,
        // which is what the search test relies on.
        ExecutarComando(QStringLiteral(
            "insert into opnf (opnfcod, opnfdes, opnfesp, opnfsta) values (48501, 'VENDA CARTA', 'NF', 'C'), "
            "(48502, 'GERENCIAL CARTA', 'NF', 'G'), (48503, 'CUPOM CARTA', 'CF', 'C') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (48101, 'PRODUTO CARTA'), "
                                       "(48102, 'OUTRO PRODUTO CARTA') on conflict do nothing"));
    }

    // An issued invoice: two items of the same product and packaging and one of another.
    int nota(int parceiro = kClienteCarta, int operacao = kOpVendaCarta, int empresa = kEmpresaCarta,
             int diasSaida = 0)
    {
        static int numero = 48000;
        // The emission date is fixed and the exit date counted from it: 5 gives 6 December 2026
        // and -1 gives 30 November, before the emission.
        const int nfcod = ValorInteiro(SelecionarValor(
            QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfdtemi, "
                           "nfdtsai, nftipofrete, nfobs) values (:0, :1, :2, '1', :3, 'FT', 'P', date '2026-12-01', "
                           "date '2026-12-01' + cast(:4 as integer), 'C', 'OBS ORIGINAL') returning nfcod"),
            {empresa, parceiro, ++numero, operacao, diasSaida}));
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nficfopcod, nficstcod) values "
                                       "(:0, 1, :1, 1, 5102, '0'), (:0, 2, :1, 1, 5102, '0'), (:0, 3, :2, 1, 5102, '0')"),
                        {nfcod, kProdutoCarta, nfcod, kProdutoCarta, nfcod, kOutroProdutoCarta});
        return nfcod;
    }

    int servico(const QString &sta = QStringLiteral("FT"))
    {
        static int numero = 48000;
        const int servcod = ValorInteiro(SelecionarValor(
            QStringLiteral("insert into serv (servempparcod, servcliparcod, servsta, servnfnum, servnfserie, servopnfcod, "
                           "servtipofrete, servobs) values (:0, :1, :2, :3, '1', :4, 'F', '') returning servcod"),
            {kEmpresaCarta, kClienteCarta, sta, ++numero, kOpVendaCarta}));
        // a service appears once in an invoice (its item key); the first line is another service
        ExecutarComando(QStringLiteral("insert into servi (serviservempparcod, serviservcod, serviproservcod, servicfopcod, serviqtde, servivltotal) "
                                       "values (:0, :1, :2 + 1, 5933, 1, 100), (:0, :1, :2, 5933, 2, 200)"),
                        {kEmpresaCarta, servcod, kServicoCarta});
        return servcod;
    }

    static QStringList linhas(int nfccecod)
    {
        QStringList r;
        // Each line becomes one text in the order of nfcceiseq. Joining with || gives null if one
        // part is null, so a column left unfilled shows as an empty text in the comparison.
        for (auto c = AbrirConsulta(QStringLiteral("select nfcceiseq || '|' || nfcceiitem || '|' || nfcceiitemdes || '|' || "
                                                   "nfcceiitemcod || '|' || nfcceivaloranterior || '|' || nfcceivaloratual || '|' "
                                                   "|| nfcceidescricao from nfccei where nfcceinfccecod = :0 order by nfcceiseq"),
                                    nfccecod);
             !c->eof(); c->proximo())
            r << c->valor(0).toString();
        return r;
    }

    // What a letter may change, in one text: recipient, invoice header and every item.
    static QString retrato(int nfcod)
    {
        // The cli street is wrapped in coalesce because a supplier has no cli row and the whole
        // text would turn null. The last part counts the invoice's letters, so comparing two of
        // these texts tells both whether data changed and whether a letter was added.
        return ValorTexto(SelecionarValor(
            QStringLiteral("select coalesce(cliruaent, '') || '|' || parrua || '|' || pardes || '|' || nftipofrete || '|' || "
                           "nfobs || '|' || (select string_agg(nficfopcod || '/' || nficstcod, ',' order by nfiseq) from nfi "
                           "where nfinfcod = nfcod) || '|' || (select count(*) from nfcce where nfccenfcod = nfcod) "
                           "from nf join par on parcod = nfparcod left join cli on cliparcod = nfparcod where nfcod = :0"),
            nfcod));
    }
};

// The first example: the street, the freight type and one item's CFOP; the second
// item of the same product and packaging keeps its CFOP.
TEST_F(CartaCorrecaoTest, CorrigeEnderecoFreteECfopDeUmItem)
{
    const int nfcod = nota();
    // an earlier letter so this one is the second
    CartaCorrecao::Gravar(CartaCorrecao::Carregar(DocumentoCarta::NotaFiscal, nfcod), kUsuarioCarta);
    EstadoCarta e = CartaCorrecao::Carregar(DocumentoCarta::NotaFiscal, nfcod);
    ASSERT_EQ(e.itens.size(), 3u);
    EXPECT_EQ(e.atuais.endereco, QStringLiteral("RUA DE ENTREGA 10"));
    // The column holds C; the state shows it as CIF, and the saved line goes back to the letter.
    EXPECT_EQ(e.atuais.tipoFrete, QStringLiteral("CIF"));
    e.novos.endereco = QStringLiteral("RUA CORRIGIDA 20");
    e.novos.tipoFrete = QStringLiteral("FOB");
    // Item 1 has the same CFOP and product as item 0, so a save that matched items by product
    // would change both and fail the comparison below.
    e.itens[1].cfopNovo = 6102;
    // An empty result means the save may go on; a text in it would be the reason to stop.
    ASSERT_FALSE(CartaCorrecao::ChecarAntesGravar(e, [](const QString &) { return true; }).has_value());
    const CartaGravada c = CartaCorrecao::Gravar(e, kUsuarioCarta);
    EXPECT_EQ(c.nfcceseq, 2);
    // The street changes in cli alone and par keeps its own. Just the second item reads 6102, and
    // the closing 2 counts both letters.
    EXPECT_EQ(retrato(nfcod), QStringLiteral("RUA CORRIGIDA 20|RUA PRINCIPAL DO PAR|CLIENTE DA CARTA SA|F|OBS ORIGINAL|"
                                             "5102/0,6102/0,5102/0|2"));
    const QString p = QString::number(kProdutoCarta);
    // Header corrections come first, items after them, numbered without gaps; freight is recorded
    // as the stored letters C and F.
    EXPECT_EQ(linhas(c.nfccecod),
              (QStringList{QStringLiteral("1|ENDERECO_DESTINATARIO|cliente|48011|RUA DE ENTREGA 10|RUA CORRIGIDA 20|"
                                          "No campo Endereço do destinatário, onde se lê: RUA DE ENTREGA 10 leia-se: RUA CORRIGIDA 20"),
                           QStringLiteral("2|TIPO_FRETE|nf|%1|C|F|No campo Tipo de Frete, onde se lê: C leia-se: F").arg(nfcod),
                           QStringLiteral("3|CFOP|nfi|%1|5102|6102|Produto:%1. No campo CFOP, onde se lê: 5102 leia-se: 6102").arg(p)}));
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select nfccecadusuparcod from nfcce where nfccecod = :0"), c.nfccecod)),
              kUsuarioCarta);
    EXPECT_EQ(CartaCorrecao::kMensagemSalva, QStringLiteral("Carta de Correção salva com sucesso."));
}

// A failure at the last line undoes everything: invoice, items, party and letters.
TEST_F(CartaCorrecaoTest, FalhaNaUltimaLinhaDesfazTudo)
{
    const int nfcod = nota();
    const QString antes = retrato(nfcod);
    EstadoCarta e = CartaCorrecao::Carregar(DocumentoCarta::NotaFiscal, nfcod);
    e.novos.endereco = QStringLiteral("RUA QUE NAO FICA");
    e.novos.razao = QStringLiteral("RAZAO QUE NAO FICA");
    e.novos.tipoFrete = QStringLiteral("FOB");
    e.itens[0].cfopNovo = 6102;
    // This correction produces the last line of the letter, the one the trigger stops, so the
    // lines for street, name, freight and CFOP come before it.
    e.itens[2].cstNovo = QStringLiteral("40");
    // Raises an error when a CST_ICMS line receives its description. It sits in pg_temp, so it is
    // gone with the session; the trigger is on a real table and has to be dropped by hand.
    ExecutarComando(QStringLiteral(
        "create or replace function pg_temp.carta_falha() returns trigger language plpgsql as "
        "$$ begin if new.nfcceiitem = 'CST_ICMS' and new.nfcceidescricao is not null then "
        "raise exception 'falha forçada na última linha'; end if; return new; end $$"));
    // Fires on update, so the test depends on the save inserting a line first and filling in its
    // description afterwards.
    ExecutarComando(QStringLiteral("create trigger carta_falha before update on nfccei for each row execute function pg_temp.carta_falha()"));
    EXPECT_THROW(CartaCorrecao::Gravar(e, kUsuarioCarta), Excecao);
    // Dropped before the checks, or it would stop CST corrections in later saves.
    ExecutarComando(QStringLiteral("drop trigger carta_falha on nfccei"));
    EXPECT_EQ(retrato(nfcod), antes);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), kClienteCarta)),
              QStringLiteral("CLIENTE DA CARTA SA"));
}

// What one save writes, case by case.
TEST_F(CartaCorrecaoTest, LinhasDaCarta)
{
    // A case edits the freshly loaded state, saves it and names both the lines recorded and the
    // three stored values expected afterwards.
    struct Caso {
        const char *nome;
        int parceiro;
        std::function<void(EstadoCarta &)> editar;
        QStringList esperado;       // item|des|anterior|atual of each line
        QString rua, parrua, frete; // afterwards
    };
    // Freight counts as corrected once it is filled, even with the same value: CIF over CIF
    // records C|C. A CST is compared by value instead, so 00 against 0 records nothing.
    const std::vector<Caso> casos = {
        {"sem alteração: carta sem linhas", kClienteCarta, [](EstadoCarta &) {}, {},
         QStringLiteral("RUA DE ENTREGA 10"), QStringLiteral("RUA PRINCIPAL DO PAR"), QStringLiteral("C")},
        {"mesmo tipo de frete ainda gera linha", kClienteCarta, [](EstadoCarta &e) { e.novos.tipoFrete = QStringLiteral("CIF"); },
         {QStringLiteral("TIPO_FRETE|nf|C|C")}, QStringLiteral("RUA DE ENTREGA 10"), QStringLiteral("RUA PRINCIPAL DO PAR"),
         QStringLiteral("C")},
        {"CST 00 contra 0 não é correção", kClienteCarta, [](EstadoCarta &e) { e.itens[0].cstNovo = QStringLiteral("00"); }, {},
         QStringLiteral("RUA DE ENTREGA 10"), QStringLiteral("RUA PRINCIPAL DO PAR"), QStringLiteral("C")},
        {"CST de um item", kClienteCarta, [](EstadoCarta &e) { e.itens[2].cstNovo = QStringLiteral("40"); },
         {QStringLiteral("CST_ICMS|nfi|0|40")}, QStringLiteral("RUA DE ENTREGA 10"), QStringLiteral("RUA PRINCIPAL DO PAR"),
         QStringLiteral("C")},
        {"fornecedor: rua no cadastro do parceiro", kFornecedorCarta,
         [](EstadoCarta &e) { e.novos.endereco = QStringLiteral("RUA NOVA DO FORNECEDOR"); },
         {QStringLiteral("ENDERECO_DESTINATARIO|cliente|RUA DO FORNECEDOR|RUA NOVA DO FORNECEDOR")}, QString(),
         QStringLiteral("RUA NOVA DO FORNECEDOR"), QStringLiteral("C")},
        {"todos os campos do cabeçalho, na ordem", kFornecedorCarta,
         [](EstadoCarta &e) {
             // Given in the order of the struct's members: street, district, postal code, phone,
             // freight, name, trade name, note. The lines expected follow the same order.
             e.novos = {QStringLiteral("R2"), QStringLiteral("B2"), QStringLiteral("C2"), QStringLiteral("F2"), QStringLiteral("FOB"),
                        QStringLiteral("RAZAO2"), QStringLiteral("FANT2"), QStringLiteral("OBS2")};
         },
         {QStringLiteral("ENDERECO_DESTINATARIO|cliente|RUA DO FORNECEDOR|R2"), QStringLiteral("BAIRRO_DESTINATARIO|cliente|INDUSTRIAL|B2"),
          QStringLiteral("CEP_DESTINATARIO|cliente|01003000|C2"), QStringLiteral("FONE_DESTINATARIO|cliente|4444|F2"),
          QStringLiteral("TIPO_FRETE|nf|C|F"), QStringLiteral("RAZAO|cliente|FORNECEDOR DA CARTA LTDA|RAZAO2"),
          QStringLiteral("FANTASIA|cliente|FORCARTA|FANT2"), QStringLiteral("OBS|nf|OBS ORIGINAL|OBS2")},
         QString(), QStringLiteral("R2"), QStringLiteral("F")},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new invoice for each case, because a second letter on the same one would start from
        // the corrections of the first.
        const int nfcod = nota(caso.parceiro);
        EstadoCarta e = CartaCorrecao::Carregar(DocumentoCarta::NotaFiscal, nfcod);
        caso.editar(e);
        const CartaGravada c = CartaCorrecao::Gravar(e, kUsuarioCarta);
        QStringList obtido;
        for (auto q = AbrirConsulta(QStringLiteral("select nfcceiitem || '|' || nfcceiitemdes || '|' || nfcceivaloranterior || '|' || "
                                                   "nfcceivaloratual from nfccei where nfcceinfccecod = :0 order by nfcceiseq"),
                                    c.nfccecod);
             !q->eof(); q->proximo())
            obtido << q->valor(0).toString();
        EXPECT_EQ(obtido, caso.esperado);
        auto d = AbrirConsulta(QStringLiteral("select coalesce(cliruaent, ''), parrua, nftipofrete from nf join par on parcod = nfparcod "
                                              "left join cli on cliparcod = nfparcod where nfcod = :0"),
                               nfcod);
        EXPECT_EQ(d->valor(0).toString(), caso.rua);
        EXPECT_EQ(d->valor(1).toString(), caso.parrua);
        EXPECT_EQ(d->valor(2).toString(), caso.frete);
        // the supplier's register is put back for the next case
        ExecutarComando(QStringLiteral("update par set parrua = 'RUA DO FORNECEDOR', parbai = 'INDUSTRIAL', parcep = '01003000', "
                                   "parfone = '4444', pardes = 'FORNECEDOR DA CARTA LTDA', parfan = 'FORCARTA' where parcod = :0"),
                        kFornecedorCarta);
    }
}

// Letters of one invoice follow each other; a new letter starts from the previous one.
TEST_F(CartaCorrecaoTest, CartasSeguidasPartemDaAnterior)
{
    const int nfcod = nota(kFornecedorCarta);
    EstadoCarta e = CartaCorrecao::Carregar(DocumentoCarta::NotaFiscal, nfcod);
    e.novos.endereco = QStringLiteral("RUA DA PRIMEIRA CARTA");
    e.itens[1].cfopNovo = 6102;
    EXPECT_EQ(CartaCorrecao::Gravar(e, kUsuarioCarta).nfcceseq, 1);

    EstadoCarta segunda = CartaCorrecao::Carregar(DocumentoCarta::NotaFiscal, nfcod);
    // The first letter has already changed par, yet the current value is still the one from before
    // it, and the correction returns as the new value. The second letter thus states the
    // difference from the original data.
    EXPECT_EQ(segunda.atuais.endereco, QStringLiteral("RUA DO FORNECEDOR"));
    EXPECT_EQ(segunda.novos.endereco, QStringLiteral("RUA DA PRIMEIRA CARTA"));
    // the CFOP correction comes back on the item it was made on
    EXPECT_EQ(segunda.itens[0].cfopNovo, 0);
    // The item itself now holds 6102; 5102 is what it had before the first letter.
    EXPECT_EQ(segunda.itens[1].cfopAtual, 5102);
    EXPECT_EQ(segunda.itens[1].cfopNovo, 6102);
    segunda.novos.fone = QStringLiteral("9999");
    const CartaGravada c2 = CartaCorrecao::Gravar(segunda, kUsuarioCarta);
    EXPECT_EQ(c2.nfcceseq, 2);
    QStringList tipos;
    for (const LinhaCarta &l : c2.linhas)
        tipos << l.item;
    // Just the phone was typed this time, but the letter repeats the street and the CFOP, so it
    // holds the earlier corrections too.
    EXPECT_EQ(tipos, (QStringList{QStringLiteral("ENDERECO_DESTINATARIO"), QStringLiteral("FONE_DESTINATARIO"), QStringLiteral("CFOP")}));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(nficfopcod::text, ',' order by nfiseq) from nfi where nfinfcod = :0"),
                                         nfcod)),
              QStringLiteral("5102,6102,5102"));
    EXPECT_EQ(CartaCorrecao::Gravar(CartaCorrecao::Carregar(DocumentoCarta::NotaFiscal, nfcod), kUsuarioCarta).nfcceseq, 3);
    // Puts back the two par fields the letters changed, since other tests read this supplier.
    ExecutarComando(QStringLiteral("update par set parrua = 'RUA DO FORNECEDOR', parfone = '4444' where parcod = :0"), kFornecedorCarta);
}

// "&Novo" offers electronic invoices of fiscal operations of species "NF" of the company.
TEST_F(CartaCorrecaoTest, NovoEscolheSoNotasFiscaisDaEmpresa)
{
    // Each refused invoice differs from this one in a single point: operation status, species or
    // company.
    const int boa = nota();
    const int gerencial = nota(kClienteCarta, kOpGerencialCarta);
    const int outraEspecie = nota(kClienteCarta, kOpOutraEspecieCarta);
    const int outraEmpresa = nota(kClienteCarta, kOpVendaCarta, kOutraEmpresaCarta);
    // With % as the search text, a pattern that matches anything, the other conditions alone
    // decide.
    const std::vector<int> achadas = CartaCorrecao::PesquisarNovo(DocumentoCarta::NotaFiscal, kEmpresaCarta, QStringLiteral("%"));
    auto tem = [&](int c) { return std::find(achadas.begin(), achadas.end(), c) != achadas.end(); };
    EXPECT_TRUE(tem(boa));
    EXPECT_FALSE(tem(gerencial));
    EXPECT_FALSE(tem(outraEspecie));
    EXPECT_FALSE(tem(outraEmpresa));
}

// Exit date against emission date.
TEST_F(CartaCorrecaoTest, PerguntasDaDataDeSaida)
{
    const QString tres = QStringLiteral("A data de saída pode estar errada. Ela supera em três dias a data de emissão. Deseja continuar?");
    const QString dez = QStringLiteral("A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja lançar mesmo assim?");
    struct Caso {
        int dias;
        bool resposta;
        QString pergunta;
        // Has three meanings: no value lets the save go on, an empty text means the user answered
        // no, and a filled text is a refusal with its reason.
        std::optional<QString> resultado;
    };
    // Three days pass without a question, five bring the first one and eleven the second. An exit
    // before the emission is refused outright: no question is asked, so the yes in that row
    // changes nothing.
    const Caso casos[] = {
        {0, false, QString(), std::nullopt},
        {3, false, QString(), std::nullopt},
        {5, false, tres, QString()},
        {5, true, tres, std::nullopt},
        {11, false, dez, QString()},
        {11, true, dez, std::nullopt},
        {-1, true, QString(), QStringLiteral("A data de saída não pode ser anterior à data de emissão.")},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.dias);
        const int nfcod = nota(kClienteCarta, kOpVendaCarta, kEmpresaCarta, caso.dias);
        const QString antes = retrato(nfcod);
        EstadoCarta e = CartaCorrecao::Carregar(DocumentoCarta::NotaFiscal, nfcod);
        e.novos.obs = QStringLiteral("NOVA OBS");
        // Stays empty when no question is asked, which is what the rows for 0, 3 and -1 days
        // expect.
        QString perguntado;
        const auto r = CartaCorrecao::ChecarAntesGravar(e, [&](const QString &p) {
            perguntado = p;
            return caso.resposta;
        });
        EXPECT_EQ(perguntado, caso.pergunta);
        EXPECT_EQ(r, caso.resultado);
        if (!r)
            CartaCorrecao::Gravar(e, kUsuarioCarta);
        // The snapshot must be unchanged exactly when the check gave a result; otherwise the new
        // note and the letter count have altered it.
        EXPECT_EQ(retrato(nfcod) == antes, r.has_value());
    }
    // Without an operation the letter is refused even though each question would be answered yes.
    const int semOperacao = nota();
    ExecutarComando(QStringLiteral("update nf set nfopnfcod = null where nfcod = :0"), semOperacao);
    EXPECT_EQ(CartaCorrecao::ChecarAntesGravar(CartaCorrecao::Carregar(DocumentoCarta::NotaFiscal, semOperacao),
                                               [](const QString &) { return true; }),
              std::optional<QString>(QStringLiteral("Informe a operação da nota fiscal.")));
}

// Service invoices: only invoiced ones; one CFOP line per item; their own numbering.
TEST_F(CartaCorrecaoTest, CartaDeNotaDeServico)
{
    const int faturada = servico();
    const int aberta = servico(QStringLiteral("AB"));
    const int cancelada = servico(QStringLiteral("EX"));
    const std::vector<int> achadas = CartaCorrecao::PesquisarNovo(DocumentoCarta::Servico, kEmpresaCarta, QStringLiteral("%"));
    auto tem = [&](int c) { return std::find(achadas.begin(), achadas.end(), c) != achadas.end(); };
    EXPECT_TRUE(tem(faturada));
    EXPECT_FALSE(tem(aberta));
    EXPECT_FALSE(tem(cancelada));

    // invoice letters with other numbers do not count
    const int nf = nota();
    for (int i = 0; i < 3; ++i)
        CartaCorrecao::Gravar(CartaCorrecao::Carregar(DocumentoCarta::NotaFiscal, nf), kUsuarioCarta);
    // The invoice already has three letters, yet the service starts at 1: the sequence belongs to
    // the document, not to the table.
    EXPECT_EQ(CartaCorrecao::Gravar(CartaCorrecao::Carregar(DocumentoCarta::Servico, faturada), kUsuarioCarta).nfcceseq, 1);

    EstadoCarta e = CartaCorrecao::Carregar(DocumentoCarta::Servico, faturada);
    ASSERT_EQ(e.itens.size(), 2u);
    EXPECT_EQ(e.atuais.tipoFrete, QStringLiteral("FOB"));
    e.itens[1].cfopNovo = 6933;
    e.novos.obs = QStringLiteral("OBS DO SERVICO");
    const CartaGravada c = CartaCorrecao::Gravar(e, kUsuarioCarta);
    EXPECT_EQ(c.nfcceseq, 2);
    // The former note is empty, which leaves nothing between the bars and two spaces in the
    // sentence. The CFOP line belongs to the second item, whose service is 48201.
    EXPECT_EQ(linhas(c.nfccecod),
              (QStringList{QStringLiteral("1|OBS|serv|%1||OBS DO SERVICO|No campo observação, onde se lê:  leia-se: OBS DO SERVICO").arg(faturada),
                           QStringLiteral("2|CFOP|servi|%1|5933|6933|Serviço:%1. No campo CFOP, onde se lê: 5933 leia-se: 6933").arg(kServicoCarta)}));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(servicfopcod::text, ',' order by servicod) || '|' || "
                                                        "(select servobs from serv where servcod = :0) from servi where serviservcod = :0"),
                                         faturada)),
              QStringLiteral("5933,6933|OBS DO SERVICO"));
    // A service letter fills nfcceservcod and leaves nfccenfcod null, which keeps the two kinds of
    // document apart in one table.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from nfcce where nfcceservcod = :0 and nfccenfcod is null"), faturada)), 2);
}

// Two workstations save a letter for the same invoice at once: n+1 and n+2.
TEST_F(CartaCorrecaoTest, DuasEstacoesNumeramEmSequencia)
{
    const int nfcod = nota();
    // Letter 1 is saved before the two stations start, so they compete for 2 and 3.
    CartaCorrecao::Gravar(CartaCorrecao::Carregar(DocumentoCarta::NotaFiscal, nfcod), kUsuarioCarta);
    TBancoDados *principal = TControleTransacao::ObterDatabase();
    auto a = BancoTeste::novaConexao(QStringLiteral("carta_a"));
    TControleTransacao::DefinirDatabase(a.get());
    // A saves inside a transaction left open, so whatever lock its numbering takes is held until
    // the commit further down.
    a->iniciarTransacao();
    const CartaGravada ca = CartaCorrecao::Gravar(CartaCorrecao::Carregar(DocumentoCarta::NotaFiscal, nfcod), kUsuarioCarta);
    std::atomic<int> pidB{0};
    CartaGravada cb;
    QString erroB;
    std::thread outra([&] {
        auto b = BancoTeste::novaConexao(QStringLiteral("carta_b"));
        // B needs a connection of its own: on A's session there would be no lock to wait for.
        TControleTransacao::DefinirDatabase(b.get());
        // The backend's process id is fetched before the save, as B will be blocked during it and
        // the main thread needs the id to look for the wait.
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), b.get());
        pid.abrir();
        pidB = pid.valor(0).toInt();
        // An exception leaving a thread's function ends the whole process, so the message is
        // carried out and checked after the join.
        try {
            cb = CartaCorrecao::Gravar(CartaCorrecao::Carregar(DocumentoCarta::NotaFiscal, nfcod), kUsuarioCarta);
        } catch (const Excecao &e) {
            erroB = e.mensagem();
        }
        // Unset before b goes out of scope and is destroyed, so nothing is left pointing to a dead
        // connection.
        TControleTransacao::DefinirDatabase(nullptr);
    });
    // The wait for B to be blocked comes before A's commit; the other way round B might find no
    // lock and the test would prove nothing about it.
    const bool esperou = BancoTeste::aguardarBloqueio(pidB);
    a->confirmarTransacao();
    // Joined before cb and erroB are read, as neither is guarded against use by two threads.
    outra.join();
    TControleTransacao::DefinirDatabase(principal);
    EXPECT_TRUE(esperou) << "B never met A's lock";
    EXPECT_TRUE(erroB.isEmpty()) << erroB.toStdString();
    EXPECT_EQ(ca.nfcceseq, 2);
    // B gets 3 because it numbers after A's letter 2 is committed, instead of reading the same
    // highest number.
    EXPECT_EQ(cb.nfcceseq, 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(distinct nfcceseq) from nfcce where nfccenfcod = :0"), nfcod), 3);
}

// The letters go to the report viewer with the company, the user's trade name as P_USU (never
// the party code the other reports take) and the document.
TEST_F(CartaCorrecaoTest, ImprimeNoVisualizador)
{
    // With no viewer set, printing must fail with a message; reaching the line after the call is
    // itself the failure.
    DefinirExibidorRelatorio(nullptr);
    try {
        CartaCorrecao::Imprimir(DocumentoCarta::NotaFiscal, 1, kEmpresaCarta, kUsuarioCarta);
        ADD_FAILURE() << "printed with no viewer";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("O visualizador de relatórios não está disponível."));
    }
    QStringList pedidos;
    // Stands in for the viewer and writes each request as one text: report name, format, then the
    // parameters in their order.
    DefinirExibidorRelatorio([&](const TRelatorioJasper &r, int formato) {
        QString t = r.Relatorio() + QStringLiteral(" %1").arg(formato);
        for (const auto &p : r.Parametros())
            t += u' ' + p.first + u'=' + p.second;
        pedidos << t;
    });
    CartaCorrecao::Imprimir(DocumentoCarta::NotaFiscal, 77, kEmpresaCarta, kUsuarioCarta);
    CartaCorrecao::Imprimir(DocumentoCarta::Servico, 78, kEmpresaCarta, kUsuarioCarta);
    // The function holds a reference to this test's local list, so it is removed before the list
    // goes.
    DefinirExibidorRelatorio(nullptr);
    // USUCARTA is the trade name of party 48099. Both kinds pass their code as P_NFCOD; the report
    // name tells them apart.
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("zb_carta_correcao_nfcce 0 P_EMP=48001 P_USU=USUCARTA P_NFCOD=77"),
                                    QStringLiteral("zb_carta_correcao_nfcce_serv 0 P_EMP=48001 P_USU=USUCARTA P_NFCOD=78")}));
}

// The window: a letter started on an invoice, the street and one item's CFOP typed, saved
// after the confirmation; then it shows the invoice outside edit.
TEST_F(CartaCorrecaoTest, JanelaGravaACarta)
{
    const int nfcod = nota();
    TFormNFCCe janela;
    janela.IniciarCarta(nfcod);
    EXPECT_TRUE(janela.emEdicao());
    EXPECT_TRUE(janela.tbGravar->isEnabled());
    EXPECT_FALSE(janela.tbNovo->isEnabled());
    EXPECT_EQ(janela.EditEnderecoAtual->text(), QStringLiteral("RUA DE ENTREGA 10"));
    EXPECT_EQ(janela.cbFreteAtual->currentText(), QStringLiteral("CIF"));
    ASSERT_EQ(janela.GridItens->rowCount(), 3);
    janela.EditEnderecoNovo->setText(QStringLiteral("RUA DA JANELA 5"));
    // The CFOP is typed for the selected row, and moving to another row must leave it with item 1;
    // the snapshot at the end shows 6102 there and nowhere else.
    janela.GridItens->setCurrentCell(1, 0);
    janela.DBEditCFOP->setText(QStringLiteral("6102"));
    janela.GridItens->setCurrentCell(2, 0);
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    // Drops answers and texts left by earlier use, then queues one answer for the confirmation and
    // one for the success message.
    r.limpar();
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    EXPECT_TRUE(janela.Gravar());
    EXPECT_EQ(r.naoEsperados(), 0);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Carta de Correção salva com sucesso.")));
    EXPECT_FALSE(janela.emEdicao());
    EXPECT_TRUE(janela.tbImprimir->isEnabled());
    EXPECT_EQ(retrato(nfcod), QStringLiteral("RUA DA JANELA 5|RUA PRINCIPAL DO PAR|CLIENTE DA CARTA SA|C|OBS ORIGINAL|"
                                             "5102/0,6102/0,5102/0|1"));
    TFormNFCCeServ servico;
    EXPECT_EQ(servico.windowTitle(), QStringLiteral("Carta de Correção Eletrônica  de Nota de Serviço - NFCCe"));
}

// Esc in a started letter asks before dropping it: "Não" keeps what was typed, "Sim" shows the
// invoice outside a letter. Closing asks to save; "Cancelar" keeps the window and the letter,
// "Não" closes writing nothing. The new codes take digits only.
TEST_F(CartaCorrecaoTest, JanelaNaoPerdeACartaSemPerguntar)
{
    const int nfcod = nota();
    // Counted over the whole table, to show at the end that neither dropping nor closing wrote a
    // letter.
    const int cartas = Contar(QStringLiteral("select count(*) from nfcce"));
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    TFormNFCCe janela;
    janela.show();
    janela.IniciarCarta(nfcod);
    janela.EditEnderecoNovo->setText(QStringLiteral("RUA DIGITADA 1"));

    r.limpar();
    r.responder(QStringLiteral("Não"));
    QTest::keyClick(&janela, Qt::Key_Escape);
    ASSERT_EQ(r.textos().size(), 1);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Deseja realmente desistir da operação?")));
    EXPECT_TRUE(janela.emEdicao());
    EXPECT_EQ(janela.EditEnderecoNovo->text(), QStringLiteral("RUA DIGITADA 1"));

    r.limpar();
    r.responder(QStringLiteral("Cancelar"));
    // Qt's close() returns false when the window refuses to close.
    EXPECT_FALSE(janela.close());
    ASSERT_EQ(r.textos().size(), 1);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Deseja salvar alterações antes de sair?")));
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(janela.emEdicao());
    EXPECT_EQ(janela.EditEnderecoNovo->text(), QStringLiteral("RUA DIGITADA 1"));

    r.limpar();
    r.responder(QStringLiteral("Sim"));
    QTest::keyClick(&janela, Qt::Key_Escape);
    EXPECT_EQ(r.naoEsperados(), 0);
    EXPECT_FALSE(janela.emEdicao());
    // Dropping the letter empties the new fields, and the count shows that nothing was saved.
    EXPECT_TRUE(janela.EditEnderecoNovo->text().isEmpty());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfcce")), cartas);

    // Letters, hyphens and spaces are swallowed as they are typed: 61a0-2 leaves 6102. The leading
    // zero of 010 stays, so the field keeps the code as text.
    const struct {
        QLineEdit *edit;
        const char *digitado, *aceito;
    } codigos[] = {{janela.DBEditCFOP, "61a0-2", "6102"}, {janela.DBEditCST, "0x1 0", "010"}};
    janela.IniciarCarta(nfcod);
    for (const auto &c : codigos) {
        c.edit->clear();
        c.edit->setFocus();
        // Sent key by key as a user would type, since text placed with setText would bypass a
        // validator on the field.
        QTest::keyClicks(c.edit, QString::fromUtf8(c.digitado));
        EXPECT_EQ(c.edit->text(), QString::fromUtf8(c.aceito)) << c.digitado;
    }

    r.limpar();
    // One answer is enough: the question is whether to save, and no closes the window without
    // writing.
    r.responder(QStringLiteral("Não"));
    EXPECT_TRUE(janela.close());
    EXPECT_EQ(r.naoEsperados(), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfcce")), cartas);
}

} // namespace
