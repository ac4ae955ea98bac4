// The freight bill without its window: the checks before posting, the save (bill, instalments,
// title and documents, invoice links, freight spread over the items with their costs), the
// alteration, the deletion, and two stations saving at once.
#include "FreteTeste.h"

#include <atomic>
#include <thread>

namespace {

using ConhecimentoFreteTest = FreteTeste;

// Digitar() hands back a bill that is ready to save: number 500, two invoices, two instalments and
// a total of 100. Most of the other cases start from it and change one piece at a time. The
// results are read straight from the tables first and through Carregar afterwards, so a mistake
// shared by saving and loading would still show.
TEST_F(ConhecimentoFreteTest, GravaConhecimentoComFinanceiroVinculosERateio)
{
    TConhecimentoFrete c = Digitar();
    const int id = s.Gravar(c);
    // Stops the test on failure, because the queries that follow are keyed by this id.
    ASSERT_GT(id, 0);
    EXPECT_EQ(TF(QStringLiteral("select cfrete_tipo from cfrete where cfrete_id = :0"), id), QStringLiteral("E"));
    EXPECT_EQ(Contar(QStringLiteral("select cfrete_empparcod from cfrete where cfrete_id = :0"), id), Empresa);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfpg where cfpg_cfrete_id = :0"), id), 2);
    // the payable title with one open document per instalment
    EXPECT_EQ(TF(QStringLiteral("select cprtipo || cprmodg from cpr where cprempparcod = 9640 and cprdocnum = 500")), QStringLiteral("CPOCT"));
    // The instalments are reached through the title by code and company together, so a row hanging
    // from another company's title would not make up the 2.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                    "where cprdocnum = 500 and cprmodg = 'CT' and cprpgsta = 'E'")),
              2);
    // Going from doc through cde to the title checks the link rows as well: a document saved
    // without its cde row would not be counted.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc join cde on cdedoccod = doccod join cpr on cprcod = cdecprpgcprcod "
                                    "and cprempparcod = cdecprpgcprempparcod where cprdocnum = 500 and docsta = 'LA' "
                                    "and docobs = 'Referente a Conhecimento de Transporte.'")),
              2);
    // docs keeps a status of its own in docsdocsta, one row for each new document here, and it has
    // to agree with docsta.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs join cde on cdedoccod = docsdoccod join cpr on cprcod = cdecprpgcprcod "
                                    "where cprdocnum = 500 and docsdocsta = 'LA'")),
              2);
    // the invoices linked, the freight spread by the products' value, the costs with it
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfconhecfretecod = :0"), id), 2);
    // The items are worth 600 and 400, so the 100 of freight splits as 100 x 600 / 1000 = 60 and
    // 100 x 400 / 1000 = 40. The shares must add up to the bill's total.
    EXPECT_EQ(VF(QStringLiteral("select nfivlfreteconhecfrete from nfi where nfinfcod = 96420")), DF("60.000000"));
    EXPECT_EQ(VF(QStringLiteral("select nfivlfreteconhecfrete from nfi where nfinfcod = 96421")), DF("40.000000"));
    // The purchase cost is the item's value plus its share of the freight: 600 + 60 here, 400 + 40
    // on the next invoice.
    EXPECT_EQ(VF(QStringLiteral("select nficustocompra from nfi where nfinfcod = 96420")), DF("660"));
    EXPECT_EQ(VF(QStringLiteral("select nficustocompra from nfi where nfinfcod = 96421")), DF("440"));
    // the last entry's freight per unit only where the invoice is that last entry
    EXPECT_EQ(VF(QStringLiteral("select estvlfreteultentr from est where estempparcod = 9640 and estprocod = 96401")), DF("1"));
    // The 40 of freight on this product's 40 units would come to 1 a unit, so 0.5 is a figure the
    // save left alone. The product above did change: 60 of freight over 60 units gives 1.
    EXPECT_EQ(VF(QStringLiteral("select estvlfreteultentr from est where estempparcod = 9640 and estprocod = 96402")), DF("0.5"));

    // read back as saved
    const TConhecimentoFrete lido = s.Carregar(id);
    EXPECT_EQ(lido.numero(), 500);
    EXPECT_EQ(lido.notas.size(), 2);
    EXPECT_EQ(lido.parcelas.size(), 2);
    EXPECT_EQ(lido.total(), DF("100"));
    // an exit bill is not read by the entry window
    EXPECT_EQ(TServicoConhecimentoFrete(TModoConhecimento::Saida, Empresa).Carregar(id).id, 0);
}

// With the authorisation flag on, the title and its instalments are written with status P and no
// document is created. Code that reaches the documents through the title must therefore cope with
// finding none.
TEST_F(ConhecimentoFreteTest, EmpresaComAprovacaoDePagamentosGravaTituloPendenteSemDocumentos)
{
    ExecutarComando(QStringLiteral("update conf set confusaautorizacaocpag = 'S' where confempparcod = 9640"));
    TConhecimentoFrete c = Digitar();
    s.Gravar(c);
    EXPECT_EQ(TF(QStringLiteral("select cprsta from cpr where cprdocnum = 500 and cprmodg = 'CT'")), QStringLiteral("P"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod where cprdocnum = 500 and cprpgsta = 'P'")), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde join cpr on cprcod = cdecprpgcprcod where cprdocnum = 500")), 0);
    // deleting it cancels the title, which has no documents
    s.Excluir(s.Carregar(c.id));
    EXPECT_EQ(titulosAtivos(500), 0);
}

// Each case spoils one thing in a bill that would otherwise save, so the message can only come
// from that change. A refusal must leave both the database and the caller's object as they were,
// since the user goes on editing what was typed.
TEST_F(ConhecimentoFreteTest, RecusasDeixamTudoComoDigitadoENadaGravado)
{
    // inicio is compared as a prefix, so a message may carry more text after it without breaking
    // the case.
    const struct {
        const char *caso;
        std::function<void(TConhecimentoFrete &)> alterar;
        QString inicio;
    } casos[] = {
        {"sem notas", [](TConhecimentoFrete &c) { c.notas.clear(); },
         QStringLiteral("É necessário informar pelo menos uma nota referente a esse Conhecimento de Frete")},
        {"modelo 57 sem chave", [](TConhecimentoFrete &c) { c.definir(QStringLiteral("cfrete_modelo"), QStringLiteral("57")); },
         QStringLiteral("Para documentos com modelo 57 é necessário informar a chave do CT-e.")},
        {"número da chave", [](TConhecimentoFrete &c) {
             // In the 44-digit CT-e key the issuer's CNPJ takes digits 7 to 20, the model 21 and
             // 22, the series 23 to 25 and the number 26 to 34. Here the number digits are
             // 000000499 against the typed 500, while the other parts agree with the bill.
             c.definir(QStringLiteral("cfrete_modelo"), QStringLiteral("57"));
             c.definir(QStringLiteral("cfrete_chave"), QStringLiteral("35240111222333000181570010000004991000004990"));
         },
         QStringLiteral("Número de conhecimento na chave diferente do número de conhecimento informado.\r\n"
                        "Número da conhecimento na chave  :499\r\nNúmero da conhecimento informado :500")},
        {"série da chave", [](TConhecimentoFrete &c) {
             // Model 67 has its key checked as well. Digits 23 to 25 are 002 and the bill's series
             // is 1; the number part is 500, so only the series differs.
             c.definir(QStringLiteral("cfrete_modelo"), QStringLiteral("67"));
             c.definir(QStringLiteral("cfrete_chave"), QStringLiteral("35240111222333000181670020000005001000005000"));
         },
         QStringLiteral("Série do conhecimento na chave diferente da série informada.")},
        {"CNPJ da chave", [](TConhecimentoFrete &c) {
             // Number and series agree with the bill, which leaves the CNPJ 44555666000172 as the
             // only difference from the supplier.
             c.definir(QStringLiteral("cfrete_modelo"), QStringLiteral("57"));
             c.definir(QStringLiteral("cfrete_chave"), QStringLiteral("35240144555666000172570010000005001000005000"));
         },
         QStringLiteral("CNPJ do fornecedor do conhecimento na chave diferente do fornecedor informado.")},
        {"chave de 30 caracteres", [](TConhecimentoFrete &c) {
             // The key is cut inside the number part, which would read as 00000. The expected
             // message is the one about length, so the length has to be tested before any part of
             // the key is compared.
             c.definir(QStringLiteral("cfrete_modelo"), QStringLiteral("57"));
             c.definir(QStringLiteral("cfrete_chave"), QStringLiteral("352401112223330001815700100000"));
         },
         QStringLiteral("A chave do CT-e deve ter 44 caracteres")},
        {"sem operação", [](TConhecimentoFrete &c) { c.definir(QStringLiteral("cfrete_opnfcod"), QVariant()); },
         QStringLiteral("O campo \"Operação\" deve ser preenchido.")},
        {"sem valor total", [](TConhecimentoFrete &c) { c.definir(QStringLiteral("cfrete_comp_totalserv"), QVariant()); },
         QStringLiteral("Informe o Valor Total")},
        {"sem valor do COFINS", [](TConhecimentoFrete &c) { c.definir(QStringLiteral("cfrete_vl_cofins"), QString()); },
         QStringLiteral("Informe o Valor do COFINS")},
        {"FOB sem parcelas", [](TConhecimentoFrete &c) { c.parcelas.clear(); },
         QStringLiteral("Este frete é FOB, é necessário lançar financeiro")},
    };
    for (const auto &k : casos) {
        // Every case gets a fresh bill, so the changes do not pile up from one case to the next.
        TConhecimentoFrete c = Digitar();
        k.alterar(c);
        // The copy is taken after the case's change, so the comparison below is about what Gravar
        // did to the bill, not about what the case did.
        const TConhecimentoFrete antes = c;
        try {
            s.Gravar(c);
            ADD_FAILURE() << k.caso << ": saved";
        } catch (const ErroConhecimentoFrete &e) {
            // Only ErroConhecimentoFrete is caught. A database error would escape and fail the
            // test, so a refusal has to come as a message meant for the user.
            EXPECT_TRUE(e.mensagem().startsWith(k.inicio)) << k.caso << ": " << e.mensagem().toStdString();
        }
        // The id stays 0, which marks the bill as not yet saved. If a refused save left an id
        // behind, the next attempt would look like the alteration of a bill that does not exist.
        EXPECT_EQ(c.id, 0) << k.caso;
        EXPECT_EQ(c.campos, antes.campos) << k.caso;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfrete where cfrete_empparcod = 9640")), 0) << k.caso;
        // The title is checked too, since a bill refused late could otherwise leave its payable
        // behind.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprempparcod = 9640")), 0) << k.caso;
    }
    // the key that agrees saves; a second bill of the same number is refused
    TConhecimentoFrete c = Digitar();
    c.definir(QStringLiteral("cfrete_modelo"), QStringLiteral("57"));
    // Series 001 and number 000000500 in the key match the typed 1 and 500, so the parts are
    // compared by value and the leading zeros do not count.
    c.definir(QStringLiteral("cfrete_chave"), QStringLiteral("35240111222333000181570010000005001000005000"));
    EXPECT_GT(s.Gravar(c), 0);
    TConhecimentoFrete d = Digitar();
    // The second bill takes invoice 1003, which the first one does not hold. With the default
    // invoices it could have been refused for the link instead of for its number.
    d.notas = {{96422, 1003, Fornecedor, Empresa, QStringLiteral("1"), QString()}};
    try {
        s.Gravar(d);
        ADD_FAILURE() << "duplicate saved";
    } catch (const ErroConhecimentoFrete &e) {
        // The message names number, series and supplier, and the model is not part of it: the
        // first bill was saved as model 57 and this one has another model, yet they clash.
        EXPECT_EQ(e.mensagem(), QStringLiteral("Já existe um Conhecimento de Frete com: \r\nConhecimento: 500\r\n       Série: 1\r\n  Fornecedor: 9641\r\n"));
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfrete where cfrete_empparcod = 9640")), 1);
}

// A save over an existing bill replaces its title only when something the title depends on has
// changed. The bill is altered twice, once without and once with such a change, and the title's
// code tells the two apart.
TEST_F(ConhecimentoFreteTest, AlteracaoDoNumeroCancelaOTituloAnteriorEObservacaoNaoMexeNoTitulo)
{
    TConhecimentoFrete c = Digitar();
    s.Gravar(c);
    // The code itself is kept, not just the count. Cancelling the title and writing an equal one
    // would still leave one active title, but under another code.
    const int titulo = Contar(QStringLiteral("select cprcod from cpr where cprdocnum = 500 and cprmodg = 'CT'"));
    // only the observation and the invoices change: the title stays, the links are rewritten
    TConhecimentoFrete a = s.Carregar(c.id);
    a.definir(QStringLiteral("cfrete_obs"), QStringLiteral("ENTREGA PARCIAL"));
    // With the second invoice gone, the first takes the whole 100 of freight.
    a.notas.removeLast();
    s.Gravar(a);
    EXPECT_EQ(Contar(QStringLiteral("select cprcod from cpr where cprdocnum = 500 and cprmodg = 'CT'")), titulo);
    EXPECT_EQ(titulosAtivos(500), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfconhecfretecod = :0"), c.id), 1);
    // The invoice that left must have its freight and cost put back, or it would go on carrying 40
    // that no bill charges: its cost returns from 440 to 400.
    EXPECT_EQ(VF(QStringLiteral("select nfivlfreteconhecfrete from nfi where nfinfcod = 96421")), DF("0"));
    EXPECT_EQ(VF(QStringLiteral("select nfivlfreteconhecfrete from nfi where nfinfcod = 96420")), DF("100"));
    EXPECT_EQ(VF(QStringLiteral("select nficustocompra from nfi where nfinfcod = 96421")), DF("400"));
    // the number changes: the former title is cancelled and a new one written
    TConhecimentoFrete b = s.Carregar(c.id);
    b.definir(QStringLiteral("cfrete_conhecimento"), 501);
    s.Gravar(b);
    EXPECT_EQ(titulosAtivos(500), 0);
    EXPECT_EQ(titulosAtivos(501), 1);
    // The former title's documents are kept with status EX rather than removed, and are still
    // reached through the old code.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc join cde on cdedoccod = doccod where cdecprpgcprcod = :0 and docsta = 'EX'"), titulo), 2);
}

// A bill over invoices of two suppliers, each with its standing cost rule for the product
// (freight 0,25 a unit of 96402 from 9642; 10 % of the unit value of 96401 from 9644), one of
// them with the same product and packaging twice; saved again keeping two of its invoices.
TEST_F(ConhecimentoFreteTest, NovaGravacaoMantemAsNotasERateiaComAsRegrasDeCadaFornecedor)
{
    // Invoice 2001 has two rows of product 96401 in unit 96401: 5 x 6 = 30 units for 750 and 2 x 5
    // = 10 units for 250, both at 25 a unit. An update that found its row by product and packaging
    // alone would write the same freight on both.
    for (const char *sql : {
             "insert into par (parcod, pardes, parcnpjcpf) values (9644, 'OUTRO FORNECEDOR', '') on conflict do nothing",
             "insert into forn (forparcod) values (9644) on conflict do nothing",
             "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpefrete, fpefretetipovalor) values (9640, 96402, 9642, 0.25, 'V'), "
             "(9640, 96401, 9644, 10, 'P')",
             "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfvlpro, nfvl) values (96423, 9640, 9644, 2001, '1', 'SA', 1000, 1000)",
             "insert into nfi (nfinfcod, nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfiprocod, nfiuvecod, nfiqtde, nfiuvemult, nfivl) values "
             "(96423, 2001, '1', 9644, 9640, 96401, 96401, 5, 6, 750), (96423, 2001, '1', 9644, 9640, 96401, 96401, 2, 5, 250)"})
        ExecutarComando(QString::fromUtf8(sql));
    // Reads one column of one item. The condition has to single out a row, which is why the two
    // rows of invoice 2001 are told apart by nfiqtde.
    const auto item = [](const char *coluna, const char *onde) {
        return VF(QStringLiteral("select ") + QLatin1String(coluna) + QStringLiteral(" from nfi where ") + QLatin1String(onde));
    };
    TConhecimentoFrete c = Digitar();
    c.definir(QStringLiteral("cfrete_comp_totalserv"), QVariant::fromValue(DF("200")));
    // The third invoice comes from another supplier, so the costs cannot all be worked out with
    // the rule of the first one.
    c.notas.append({96423, 2001, 9644, Empresa, QStringLiteral("1"), QStringLiteral("OUTRO FORNECEDOR")});
    s.Gravar(c);
    // 200 over products of 2 000: 600 -> 60, 400 -> 40, 750 -> 75, 250 -> 25; each cost with its
    // supplier's rule (none for 96401 from 9642; 0,25 x 40; 10 % of 25,00 a unit x 30 and x 10)
    EXPECT_EQ(item("nfivlfreteconhecfrete", "nfinfcod = 96420"), DF("60"));
    EXPECT_EQ(item("nficustocompra", "nfinfcod = 96420"), DF("660"));
    // 400 of product + 40 of freight + 0.25 x 40 units = 450.
    EXPECT_EQ(item("nficustocompra", "nfinfcod = 96421"), DF("450"));
    EXPECT_EQ(item("nficustoreal", "nfinfcod = 96421"), DF("450"));
    // the two items of one product and packaging each with its own freight and cost
    EXPECT_EQ(item("nfivlfreteconhecfrete", "nfinfcod = 96423 and nfiqtde = 5"), DF("75"));
    // 750 of product + 75 of freight + 2.50 x 30 units = 900. The row of 250 gets 250 + 25 + 2.50
    // x 10 = 300.
    EXPECT_EQ(item("nficustocompra", "nfinfcod = 96423 and nfiqtde = 5"), DF("900"));
    EXPECT_EQ(item("nfivlfreteconhecfrete", "nfinfcod = 96423 and nfiqtde = 2"), DF("25"));
    EXPECT_EQ(item("nficustocompra", "nfinfcod = 96423 and nfiqtde = 2"), DF("300"));
    // Invoice 2001 also brings in product 96401, at 75 / 30 = 2.50 a unit, but it is not the last
    // entry, so the figure stays the 60 / 60 of invoice 1001.
    EXPECT_EQ(VF(QStringLiteral("select estvlfreteultentr from est where estempparcod = 9640 and estprocod = 96401")), DF("1"));

    // saved again without 1002: it leaves the bill with its cost back to the rule's alone, the
    // others stay and take the freight over products of 1 600
    TConhecimentoFrete a = s.Carregar(c.id);
    // Picked by code, so the case does not depend on the order in which Carregar returns the
    // invoices.
    a.notas.removeIf([](const TNotaConhecimento &n) { return n.nfcod == 96421; });
    s.Gravar(a);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfconhecfretecod = :0"), c.id), 2);
    // The link goes back to null, the mark of an invoice that is free for another bill.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfcod = 96421 and nfconhecfretecod is null")), 1);
    EXPECT_EQ(item("nfivlfreteconhecfrete", "nfinfcod = 96421"), DF("0"));
    // 400 + 0.25 x 40 = 410: the freight of the bill leaves the cost, the supplier's standing rule
    // stays in it.
    EXPECT_EQ(item("nficustocompra", "nfinfcod = 96421"), DF("410"));
    // 200 x 600 / 1600 = 75. The other two rows get 93.75 and 31.25, so their costs become 750 +
    // 93.75 + 75 = 918.75 and 250 + 31.25 + 25 = 306.25.
    EXPECT_EQ(item("nfivlfreteconhecfrete", "nfinfcod = 96420"), DF("75"));
    EXPECT_EQ(item("nficustocompra", "nfinfcod = 96420"), DF("675"));
    EXPECT_EQ(item("nficustocompra", "nfinfcod = 96423 and nfiqtde = 5"), DF("918.75"));
    EXPECT_EQ(item("nficustocompra", "nfinfcod = 96423 and nfiqtde = 2"), DF("306.25"));
    // 75 / 60 units = 1.25: a new spread also brings the stock figure up to date.
    EXPECT_EQ(VF(QStringLiteral("select estvlfreteultentr from est where estempparcod = 9640 and estprocod = 96401")), DF("1.25"));

    // an invoice the bill keeps excluded since, and one taken by another bill: the first of the
    // list that cannot be linked is named, and nothing changes
    ExecutarComando(QStringLiteral("update nf set nfsta = 'EX' where nfcod = 96423"));
    ExecutarComando(QStringLiteral("update nf set nfconhecfretecod = 999999 where nfcod = 96422"));
    TConhecimentoFrete b = s.Carregar(c.id);
    // The list is written out in full to fix its order: 1001 can be linked, 1003 and 2001 cannot,
    // and 1003 comes first.
    b.notas = {{96420, 1001, Fornecedor, Empresa, QStringLiteral("1"), QString()}, {96422, 1003, Fornecedor, Empresa, QStringLiteral("1"), QString()},
               {96423, 2001, 9644, Empresa, QStringLiteral("1"), QString()}};
    try {
        s.Gravar(b);
        ADD_FAILURE() << "saved";
    } catch (const ErroConhecimentoFrete &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("A Nota Fiscal 1003 Série 1 já está vinculada a outro Conhecimento de Frete (ou foi excluída)."));
    }
    // Without 1003 the save gets as far as 2001, which the bill already held and is refused all
    // the same.
    b.notas.removeAt(1);
    try {
        s.Gravar(b);
        ADD_FAILURE() << "saved";
    } catch (const ErroConhecimentoFrete &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("A Nota Fiscal 2001 Série 1 já está vinculada a outro Conhecimento de Frete (ou foi excluída)."));
    }
    // Both refusals came after an invoice that could be linked, so the former links and the cost
    // of 675 show that no partial rewrite was kept.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfconhecfretecod = :0"), c.id), 2);
    EXPECT_EQ(item("nficustocompra", "nfinfcod = 96420"), DF("675"));
}

TEST_F(ConhecimentoFreteTest, ExclusaoDesfazTudoEFalhaNaoDeixaNadaPelaMetade)
{
    TConhecimentoFrete c = Digitar();
    s.Gravar(c);
    const TConhecimentoFrete lido = s.Carregar(c.id);
    // a forced failure at the end of the deletion leaves everything as it was
    ExecutarComando(QStringLiteral("create function f_recusa_cancelar() returns trigger language plpgsql as $$ begin raise exception 'recusado'; end $$"));
    // The trigger makes any update of an instalment raise an error. Deleting the bill cancels the
    // title's instalments, so it runs into this after other steps have been done.
    ExecutarComando(QStringLiteral("create trigger t_recusa before update on cprpg for each row execute function f_recusa_cancelar()"));
    // The database's own error comes out as Excecao, not as a refusal worded for the user, hence
    // the wider type.
    EXPECT_THROW(s.Excluir(lido), Excecao);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfrete where cfrete_id = :0"), c.id), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfconhecfretecod = :0"), c.id), 2);
    EXPECT_EQ(VF(QStringLiteral("select nfivlfreteconhecfrete from nfi where nfinfcod = 96420")), DF("60"));
    // The trigger has to go before the second attempt, which would fail in the same way.
    ExecutarComando(QStringLiteral("drop trigger t_recusa on cprpg"));

    // The same loaded bill is used again, so a failed deletion must not have spoilt the object.
    s.Excluir(lido);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfrete where cfrete_id = :0"), c.id), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfpg where cfpg_cfrete_id = :0"), c.id), 0);
    // Looks at the whole company rather than at this bill's id, so a link left with any value
    // would be found.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfconhecfretecod is not null and nfempparcod = 9640")), 0);
    // coalesce keeps the answer at 0 if the column holds nothing but nulls, as sum would then
    // return null.
    EXPECT_EQ(VF(QStringLiteral("select coalesce(sum(nfivlfreteconhecfrete), 0) from nfi where nfinfempparcod = 9640")), DF("0"));
    EXPECT_EQ(VF(QStringLiteral("select estvlfreteultentr from est where estempparcod = 9640 and estprocod = 96401")), DF("0"));
    EXPECT_EQ(titulosAtivos(500), 0);
    // Documents outlive the bill with status EX, unlike cfrete and cfpg, whose rows are removed.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc join cde on cdedoccod = doccod join cpr on cprcod = cdecprpgcprcod "
                                    "where cprdocnum = 500 and docsta = 'EX'")),
              2);
}

// Once a document is settled the bill can no longer be deleted. FinanceiroLivre lets a caller ask
// beforehand, and Excluir checks again by itself instead of relying on that question having been
// asked.
TEST_F(ConhecimentoFreteTest, DocumentoBaixadoRecusaExclusao)
{
    TConhecimentoFrete c = Digitar();
    s.Gravar(c);
    ExecutarComando(QStringLiteral("update doc set docsta = 'BA' where doccod in (select cdedoccod from cde join cpr on cprcod = cdecprpgcprcod "
                                   "where cprdocnum = 500 and cprmodg = 'CT') and docempparcod = 9640"));
    const TConhecimentoFrete lido = s.Carregar(c.id);
    EXPECT_FALSE(s.FinanceiroLivre(lido));
    try {
        s.Excluir(lido);
        ADD_FAILURE() << "deleted";
    } catch (const ErroConhecimentoFrete &e) {
        EXPECT_EQ(e.mensagem(), TServicoConhecimentoFrete::MensagemFinanceiroBaixado());
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfrete where cfrete_id = :0"), c.id), 1);
}

// Another station holds a transaction that links invoice 1001 to its own bill (or that
// inserts bill 500); this one's save waits, then is refused.
TEST_F(ConhecimentoFreteTest, DuasEstacoesNaoVinculamAMesmaNotaNemGravamOMesmoNumero)
{
    // The two clashes are kept apart: the first case uses number 600, which nobody holds, and the
    // second leaves the invoices free and repeats number 700.
    const struct {
        const char *caso;
        const char *sqlOutra;
        int numero;
        QString mensagem;
    } casos[] = {
        {"mesma nota", "update nf set nfconhecfretecod = 999999 where nfcod = 96420", 600,
         QStringLiteral("A Nota Fiscal 1001 Série 1 já está vinculada a outro Conhecimento de Frete (ou foi excluída).")},
        {"mesmo número", "insert into cfrete (cfrete_id, cfrete_empparcod, cfrete_conhecimento, cfrete_serie, cfrete_fornecedor_cod, cfrete_tipo) "
                         "values (999998, 9640, 700, '1', 9641, 'E')",
         700, QStringLiteral("Já existe um Conhecimento de Frete com: ")},
    };
    for (const auto &k : casos) {
        auto outra = BancoTeste::novaConexao(QStringLiteral("estacao2"));
        // The explicit begin keeps the other station's change uncommitted. PostgreSQL does not
        // show it to this session, so a plain look beforehand finds nothing wrong and only waiting
        // on the lock reveals the clash.
        TConsulta inicio(QStringLiteral("begin"), outra.get());
        inicio.executar();
        TConsulta comando(QString::fromLatin1(k.sqlOutra), outra.get());
        comando.executar();
        // Asked on the default connection, because that is the session whose wait the thread has
        // to notice.
        TConsulta pid(QStringLiteral("select pg_backend_pid()"));
        pid.abrir();
        std::atomic<int> meuPid{pid.valor(0).toInt()};
        // The commit needs a thread of its own, since Gravar blocks this one until the other
        // transaction ends. Committing before the save is waiting would turn the case into an
        // ordinary refusal.
        std::thread confirma([&] {
            BancoTeste::aguardarBloqueio(meuPid);
            TConsulta fim(QStringLiteral("commit"), outra.get());
            fim.executar();
        });
        TConhecimentoFrete c = Digitar(k.numero);
        try {
            s.Gravar(c);
            ADD_FAILURE() << k.caso << ": saved";
        } catch (const ErroConhecimentoFrete &e) {
            EXPECT_TRUE(e.mensagem().startsWith(k.mensagem)) << k.caso << ": " << e.mensagem().toStdString();
        }
        // Joined before the counts, so the other transaction is over, and before outra and meuPid
        // go out of scope, as the thread uses them by reference.
        confirma.join();
        EXPECT_EQ(c.id, 0) << k.caso;
        // For 700 the one row is the other station's own bill; for 600 nothing may be left.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfrete where cfrete_conhecimento = :0"), k.numero), k.numero == 700 ? 1 : 0) << k.caso;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprempparcod = 9640")), 0) << k.caso;
        // Frees invoice 1001 from bill 999999, or the next case would be refused for the invoice
        // instead of for its number.
        ExecutarComando(QStringLiteral("update nf set nfconhecfretecod = null where nfempparcod = 9640"));
    }
}

} // namespace
