// The CT-e generated: numbered through the operation's series and billed once, built in
// layout 4.00 (checked by the layout's structure and signed), its key recorded once; a
// title that does not add up rolls the numbering back; the mapping's edges; the settings.
#include "CTeTeste.h"

#include "edocs/cte/EscritorCTe.h"
#include "edocs/cte/SchemaCTe.h"
#include "edocs/cte/ServicoSefazCTe.h"
#include "edocs/xml/ArmazemCertificados.h"
#include "edocs/xml/AssinadorXML.h"
#include "framework/core/Excecao.h"

#include <QDirIterator>
#include <QFile>

namespace {

// A file that cannot be opened and an empty one both come back as an empty array, so a caller's
// check for emptiness covers the two.
QByteArray lerCTe(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text of the first element of that name.
QString tagCTe(const QByteArray &xml, const QString &nome)
{
    // The search is for the bare tag with its closing bracket, so an element written with
    // attributes is not found and the result is a null string, as for an absent one.
    const qsizetype a = xml.indexOf("<" + nome.toUtf8() + ">");
    if (a < 0) return {};
    const qsizetype b = xml.indexOf("</" + nome.toUtf8() + ">", a);
    // The 2 stands for the angle brackets of the opening tag. In "<IE>110</IE>" a is 0 and b is 7,
    // so the text starts at 4 and is 7 - 0 - 2 - 2 = 3 bytes long. Lengths of the name are in
    // characters and offsets in bytes, which agree for ASCII tag names only.
    return QString::fromUtf8(xml.mid(a + nome.size() + 2, b - a - nome.size() - 2));
}

} // namespace

// Adds nothing to the fixture: the derived name gives these tests a suite of their own, while the
// helpers and the service come from the base.
class GeracaoCTeTest : public CTeTeste {};

TEST_F(GeracaoCTeTest, PrimeiraGeracaoNumeraFaturaAssinaEGravaAChaveUmaVez)
{
    const int nf1 = notaAutorizada(501, 30.5), nf2 = notaAutorizada(502);
    // The last instalment carries the odd cent: 100 + 100 + 100.01 = 300.01, exactly the value of
    // the CT-e. Equal parts of 100 would be refused, as the next test shows.
    const int cte = inserirCTe(Decimal::deTexto(u"300.01"),
                               {{Decimal(100), QDate(2026, 12, 20)}, {Decimal(100), QDate(2027, 1, 20)}, {Decimal::deTexto(u"100.01"), QDate(2027, 2, 20)}},
                               {nf1, nf2});
    auto s = servico();
    s->AdicionarCTe(cte);
    ASSERT_TRUE(s->GerarXML()) << erros().join(u'\n').toStdString();
    EXPECT_EQ(textos().last(), QStringLiteral("Arquivo Gerado"));
    EXPECT_EQ(colunaCTe(QStringLiteral("ctesta"), cte), QStringLiteral("FT"));
    EXPECT_EQ(colunaCTe(QStringLiteral("ctenum"), cte), QStringLiteral("1"));
    EXPECT_EQ(colunaCTe(QStringLiteral("cteserie"), cte), QStringLiteral("1"));
    // one receivable of 300,01 in three open instalments with the proposed dates and charge type
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprctecod = :0"), cte), 1);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select cprvt from cpr where cprctecod = :0"), cte)), Decimal::deTexto(u"300.01"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select cprtipo || '/' || cprdocnum || '/' || cprdocserie || '/' || cprparcod from cpr where cprctecod = :0"), cte)),
              QStringLiteral("CRC/1/1/27011"));
    // The join matches both the title's code and its company, so an instalment of another company
    // with the same code is not counted.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                    "where cprctecod = :0 and cprpgsta = 'A' and cprpgtccod = 27901"),
                     cte),
              3);
    // Aggregating in cprpgcod order makes the text deterministic, so one comparison checks the
    // values, the due dates and that the extra cent stayed on the last instalment.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(cprpgv || '@' || cprpgdvenc, ',' order by cprpgcod) from cprpg join cpr "
                                                        "on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod where cprctecod = :0"),
                                         cte)),
              QStringLiteral("100.00@2026-12-20,100.00@2027-01-20,100.01@2027-02-20"));
    // the key recorded, the signed file in the emission month's folder
    const QString chave = colunaCTeXML(QStringLiteral("ctexmlchave"), cte);
    // Fatal on purpose: the model check, the file name and the Id below are all built from this
    // key.
    ASSERT_EQ(chave.size(), 44);
    // In the access key the model follows the state (2 digits), year and month (4) and CNPJ (14),
    // hence offset 20; 57 is the CT-e model.
    EXPECT_EQ(chave.mid(20, 2), QStringLiteral("57"));
    const QString arquivo = QDir(pastaXml()).filePath(QStringLiteral("202612/") + chave + QStringLiteral("-cte.xml"));
    const QByteArray xml = lerCTe(arquivo);
    ASSERT_FALSE(xml.isEmpty()) << arquivo.toStdString();
    // The true flag also demands the signature; the tests of unsigned documents pass false.
    EXPECT_EQ(VerificarEstruturaCTe(xml, true), QStringList());
    QString erro;
    // The structure check sees that a signature is there, while this one verifies it over infCte.
    // On failure the reason arrives in erro and is printed.
    EXPECT_TRUE(TAssinadorXML::Verificar(xml, QStringLiteral("infCte"), &erro)) << erro.toStdString();
    EXPECT_TRUE(xml.contains("Id=\"CTe" + chave.toUtf8() + "\""));
    // mended mapping: IBGE municipality codes, 44-digit invoice keys, digits-only IE, the ICMS group
    EXPECT_EQ(tagCTe(xml, QStringLiteral("cMunIni")), QStringLiteral("3550308"));
    EXPECT_EQ(tagCTe(xml, QStringLiteral("IE")), QStringLiteral("110042490114"));
    EXPECT_EQ(xml.count("<chave>"), 2);
    // The Id of an NF-e is its key with the prefix "NFe", and the layout's chave field takes the
    // 44 digits alone.
    EXPECT_FALSE(xml.contains("<chave>NFe"));
    // 300.01 at 12% is 36.0012, written with two decimals as 36.00.
    EXPECT_TRUE(xml.contains("<ICMS00><CST>00</CST><vBC>300.01</vBC><pICMS>12.00</pICMS><vICMS>36.00</vICMS></ICMS00>"));
    EXPECT_EQ(tagCTe(xml, QStringLiteral("vTPrest")), QStringLiteral("300.01"));
    EXPECT_EQ(tagCTe(xml, QStringLiteral("dPrev")), QStringLiteral("2026-12-11"));
    // gross weight: the first invoice's own, the second's from its packagings (2 × 12,5 + 2 × 6,2)
    EXPECT_TRUE(xml.contains("<tpMed>PESO BRUTO</tpMed><qCarga>67.9000</qCarga>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<tpMed>VOLUME</tpMed><qCarga>4.0000</qCarga>"));
    // The address sits inside XML text, so the ampersand between its parameters has to appear
    // escaped. tpAmb=2 is the homologation environment.
    EXPECT_TRUE(xml.contains("<qrCodCTe>https://") && xml.contains("chCTe=" + chave.toUtf8() + "&amp;tpAmb=2</qrCodCTe>"));

    // a second run numbers nothing, bills nothing and keeps the key
    linhas.clear();
    // The CT-e was not added again: the same service still holds it from the first run.
    ASSERT_TRUE(s->GerarXML()) << erros().join(u'\n').toStdString();
    EXPECT_EQ(colunaCTe(QStringLiteral("ctenum"), cte), QStringLiteral("1"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprctecod = :0"), cte), 1);
    EXPECT_EQ(colunaCTeXML(QStringLiteral("ctexmlchave"), cte), chave);
    // Unlike the counts around it, this query selects elseq itself, so the 1 is the value reached
    // by the sequence: the second run did not advance it.
    EXPECT_EQ(Contar(QStringLiteral("select elseq from el where elempparcod = 27001 and ellaycod = 27601")), 1);
}

TEST_F(GeracaoCTeTest, ParcelasQueNaoSomamOValorDesfazemANumeracao)
{
    // Three times 100 is 300, one cent short of 300.01, which is enough for the title to be
    // refused.
    const int cte = inserirCTe(Decimal::deTexto(u"300.01"),
                               {{Decimal(100), QDate(2026, 12, 20)}, {Decimal(100), QDate(2027, 1, 20)}, {Decimal(100), QDate(2027, 2, 20)}},
                               {notaAutorizada(511)});
    auto s = servico();
    s->AdicionarCTe(cte);
    EXPECT_FALSE(s->GerarXML());
    ASSERT_EQ(erros().size(), 1);
    EXPECT_EQ(erros().first(), QStringLiteral("Valor total da conta não confere com o valor total das parcelas."));
    EXPECT_FALSE(textos().contains(QStringLiteral("Arquivo Gerado")));
    // Status and number must go back together: a CT-e left as FT without a title, or with a number
    // but still AA, would be half generated.
    EXPECT_EQ(colunaCTe(QStringLiteral("ctesta"), cte), QStringLiteral("AA"));
    EXPECT_EQ(colunaCTe(QStringLiteral("ctenum"), cte), QStringLiteral("0"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprctecod = :0"), cte), 0);
    EXPECT_EQ(colunaCTeXML(QStringLiteral("ctexmlchave"), cte), QString());
}

// A CT-e numbered but whose data cannot be loaded: the load error, and never a success line.
TEST_F(GeracaoCTeTest, FalhaNaCargaNaoDizArquivoGerado)
{
    const int cte = inserirCTe(Decimal(500), {}, {notaAutorizada(521)});
    // The link is cut after insertion, so the CT-e row stays valid and only the loading of its
    // invoices finds nothing.
    ExecutarComando(QStringLiteral("update nf set nfctecod = 0 where nfctecod = :0"), cte);
    auto s = servico();
    s->AdicionarCTe(cte);
    EXPECT_FALSE(s->GerarXML());
    // the CT-e exists but carries no invoice: said so
    EXPECT_EQ(erros(), QStringList{QStringLiteral("Problema ao Gerar CT-e:%1\r\nO CT-e Código: %1 não tem nenhuma nota fiscal vinculada. "
                                                  "Informe as notas fiscais transportadas e gere o XML novamente.").arg(cte)});
    EXPECT_FALSE(textos().contains(QStringLiteral("Arquivo Gerado")));
    // numbered without instalments: no title
    EXPECT_EQ(colunaCTe(QStringLiteral("ctesta"), cte), QStringLiteral("FT"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprctecod = :0"), cte), 0);
    linhas.clear();
    // With no document generated, sending must not even announce itself. The lines were cleared
    // first so that only this call is judged.
    s->Enviar();
    EXPECT_FALSE(textos().contains(QStringLiteral("Enviando CTe")));
}

// The ICMS group by situation code, the recipient's IE and the expected delivery date.
TEST_F(GeracaoCTeTest, MapeamentoDoICMSEDoDestinatario)
{
    struct Caso {
        int cst;
        // Holds just the start of the group where the remaining values are not the point; for CST
        // 41 it is the whole group, which carries no amounts.
        const char *grupo;   // "" when the load fails
    };
    const QList<Caso> casos = {{0, "<ICMS00><CST>00</CST>"},
                               {20, "<ICMS20><CST>20</CST><pRedBC>"},
                               {41, "<ICMS45><CST>41</CST></ICMS45>"},
                               {60, "<ICMS60><CST>60</CST><vBCSTRet>1000.00</vBCSTRet><vICMSSTRet>120.00</vICMSSTRet><pICMSSTRet>12.00</pICMSSTRet>"},
                               {90, "<ICMS90><CST>90</CST><vBC>"},
                               {99, ""}};
    auto s = servico();
    int numero = 530;
    for (const Caso &c : casos) {
        const int cte = inserirCTe(Decimal(1000), {}, {notaAutorizada(++numero)}, OpFrete, c.cst);
        // Status and number are written straight to the row, so CarregarCTe can be exercised
        // without going through GerarXML. The emission date on the last day of the year prepares
        // the delivery date check below.
        ExecutarComando(QStringLiteral("update cte set ctesta = 'FT', ctenum = :0, cteserie = '1', ctedtemi = date '2026-12-31' where ctecod = :1"),
                        {numero, cte});
        // An empty text marks the code that can be stored but not mapped: the insertion succeeds
        // and the load must throw.
        if (!*c.grupo) {
            try {
                s->CarregarCTe(cte);
                // Reached only if nothing was thrown; without it a load that accepted the code
                // would pass unnoticed.
                ADD_FAILURE() << "CST 99 loaded";
            } catch (const Excecao &e) {
                EXPECT_EQ(e.mensagem(), QStringLiteral("Não foi possível obter a CST com o valor: 99"));
            }
            continue;
        }
        const TDocumentoCTe d = s->CarregarCTe(cte);
        const QByteArray xml = EscreverCTe(d);
        EXPECT_TRUE(xml.contains(c.grupo)) << c.cst << xml.toStdString();
        EXPECT_EQ(VerificarEstruturaCTe(xml, false), QStringList()) << c.cst;
        // One day after 2026-12-31, so the sum has to carry over both the month and the year.
        EXPECT_EQ(d.dPrev, QDate(2027, 1, 1));
        // The random code in the key may not equal the document number. Comparing as integers
        // keeps leading zeros from hiding a match, such as 00000531 against 531.
        EXPECT_NE(d.cCT.toInt(), d.nCT);
    }
    // a person as recipient, without IE: "ISENTO", taker exempt
    ExecutarComando(QStringLiteral("update par set parcnpjcpf = '123.456.789-09', parierg = '' where parcod = 27011"));
    const int cte = inserirCTe(Decimal(1000), {}, {notaAutorizada(++numero)});
    ExecutarComando(QStringLiteral("update cte set ctesta = 'FT', ctenum = 77, cteserie = '1' where ctecod = :0"), cte);
    const QByteArray xml = EscreverCTe(s->CarregarCTe(cte));
    EXPECT_TRUE(xml.contains("<dest><CPF>12345678909</CPF><IE>ISENTO</IE>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<indIEToma>2</indIEToma>"));
    EXPECT_EQ(VerificarEstruturaCTe(xml, false), QStringList());
}

// The structural check catches what the layout refuses.
TEST_F(GeracaoCTeTest, VerificacaoDoLeiauteRecusaDocumentoMalFormado)
{
    const int cte = inserirCTe(Decimal(1000), {}, {notaAutorizada(541)});
    ExecutarComando(QStringLiteral("update cte set ctesta = 'FT', ctenum = 5, cteserie = '1' where ctecod = :0"), cte);
    auto s = servico();
    const QByteArray bom = EscreverCTe(s->CarregarCTe(cte));
    // The untouched document has to pass first, otherwise the refusals below would prove nothing
    // about the changes made.
    ASSERT_EQ(VerificarEstruturaCTe(bom, false), QStringList());
    struct Caso {
        QByteArray de, para;
    };
    // One defect per case: a municipality code without the seven IBGE digits, an amount with a
    // single decimal, the NF-e model, a required element removed and an unknown child inserted.
    const QList<Caso> casos = {{"<cMunIni>3550308</cMunIni>", "<cMunIni>27901</cMunIni>"},
                               {"<vTPrest>1000.00</vTPrest>", "<vTPrest>1000.0</vTPrest>"},
                               {"<mod>57</mod>", "<mod>55</mod>"},
                               {"<CRT>3</CRT>", ""},
                               {"<infCTeSupl>", "<infCTeSupl><x>1</x>"}};
    for (const Caso &c : casos) {
        QByteArray ruim = bom;
        // A replacement that finds no match would leave the good document unchanged, so the text
        // to be replaced must be present.
        ASSERT_TRUE(ruim.contains(c.de)) << c.de.toStdString();
        ruim.replace(c.de, c.para);
        EXPECT_FALSE(VerificarEstruturaCTe(ruim, false).isEmpty()) << c.de.toStdString();
    }
    EXPECT_FALSE(VerificarEstruturaCTe(bom, true).isEmpty());   // no signature yet
}

TEST_F(GeracaoCTeTest, ConfiguracaoAusenteOuAmbienteInvalido)
{
    struct Caso {
        const char *sql;
        QString mensagem;
    };
    const QList<Caso> casos = {
        {"delete from confcte where confcteempparcod = 27001",
         QStringLiteral("Não foi encontrada nenhuma configuração de CT-e válida\r\nAcesse \"Configuração\" e preencha os dados corretamente.")},
        {"update confcte set confcte_ambiente = 3 where confcteempparcod = 27001",
         QStringLiteral("Não foi possível obter o tipo de ambiente com o valor: 3\r\nValores Aceitos: \r\n1 - Produção \r\n2 - Homologação ")}};
    int numero = 550;
    for (const Caso &c : casos) {
        // Puts back the row deleted by the first case, so that the second has something to update;
        // where the row exists the insert does nothing.
        ExecutarComando(QStringLiteral("insert into confcte (confcteempparcod, confcte_ambiente) values (27001, 2) on conflict do nothing"));
        ExecutarComando(QString::fromLatin1(c.sql));
        // Cleared before servico(), because the configuration error is already reported while the
        // service is being prepared.
        linhas.clear();
        auto s = servico();
        ASSERT_EQ(linhas.size(), 1);
        EXPECT_EQ(linhas.first().tipo, 1);
        EXPECT_EQ(linhas.first().texto, c.mensagem);
        // every later operation reports it and writes nothing
        const int cte = inserirCTe(Decimal(100), {}, {notaAutorizada(++numero)});
        s->AdicionarCTe(cte);
        EXPECT_FALSE(s->GerarXML());
        // The same configuration message comes back instead of one about the CT-e, and the status
        // below shows that numbering was not reached.
        EXPECT_EQ(linhas.last().texto, c.mensagem);
        EXPECT_EQ(colunaCTe(QStringLiteral("ctesta"), cte), QStringLiteral("AA"));
    }
    // without a listener the error raises
    ExecutarComando(QStringLiteral("update confcte set confcte_ambiente = 0 where confcteempparcod = 27001"));
    // Built directly instead of through servico(), so no listener is attached and the failure can
    // only surface as an exception.
    TServicoCTe sem;
    EXPECT_THROW(sem.Configurar(), Excecao);
}

// The official CT-e 4.00 package: the signed CT-e of every ICMS group and its signed
// cancellation event validate; a CT-e without a required element, or with one out of its
// place, is refused with the schema's message naming it.
TEST_F(GeracaoCTeTest, SchemaOficialValidaCTeEEventoERecusaOQueFalta)
{
    auto s = servico();
    const TCertificadoA1 cert = s->armazem().Localizar(s->cfg().serieCertificado);
    int numero = 560;
    // 99 is left out because it has no ICMS group and its load throws.
    for (int cst : {0, 20, 41, 60, 90}) {
        const int cte = inserirCTe(Decimal(1000), {}, {notaAutorizada(++numero)}, OpFrete, cst);
        // a reduced base (CST 20) reduces by something: the schema refuses a 0,00 reduction
        ExecutarComando(QStringLiteral("update cte set ctesta = 'FT', ctenum = :0, cteserie = '1', ctedtemi = date '2026-12-31', "
                                       "ctepercredbcicms = case when ctecstcod = 20 then 33.33 else ctepercredbcicms end where ctecod = :1"),
                        {numero, cte});
        const TDocumentoCTe d = s->CarregarCTe(cte);
        // Signing comes last, over the finished text: any later edit inside infCte would
        // invalidate the signature.
        const QByteArray assinado = TAssinadorXML::Assinar(EscreverCTe(d), QStringLiteral("infCte"), d.Id, cert, s->armazem().senha());
        EXPECT_TRUE(ValidarSchemaCTe(assinado).isEmpty()) << cst << ValidarSchemaCTe(assinado).join(u'|').toStdString();

        TCancelamentoCTe c;
        // The Id is "CTe" followed by the key, so dropping three characters leaves the 44 digits.
        // The state code and the CNPJ are then cut from the key itself, which keeps the event
        // consistent with the document it cancels.
        c.chCTe = d.Id.mid(3);
        c.cOrgao = c.chCTe.left(2).toInt();
        c.CNPJ = c.chCTe.mid(6, 14);
        c.nProt = QStringLiteral("135260000012345");
        c.xJust = QStringLiteral("DESISTENCIA DO TOMADOR DO SERVICO");
        c.dhEvento = QDateTime(QDate(2026, 12, 31), QTime(10, 0));
        const QByteArray evento =
            TAssinadorXML::Assinar(MensagemCancelamentoCTe(c), QStringLiteral("infEvento"), c.Id(), cert, s->armazem().senha());
        // The second argument picks the schema for the event; without it the text is validated as
        // a CT-e.
        const QStringList errosEvento = ValidarSchemaCTe(evento, QStringLiteral("eventoCTe_v4.00.xsd"));
        EXPECT_TRUE(errosEvento.isEmpty()) << cst << errosEvento.join(u'|').toStdString();
        // The refusals below do not depend on the ICMS group, so they run once, for CST 00.
        if (cst != 0) continue;

        // a required element missing (the service's total) and the unsigned document
        QByteArray semTotal = EscreverCTe(d);
        const qsizetype a = semTotal.indexOf("<vTPrest>"), b = semTotal.indexOf("</vTPrest>");
        ASSERT_GT(a, 0);
        // "</vTPrest>" is 10 characters long, so the cut runs from the opening tag to the end of
        // the closing one.
        semTotal.remove(a, b + 10 - a);
        // Signed after the cut, so the missing element, and not a missing signature, is what the
        // schema complains about.
        const QByteArray semTotalAssinado = TAssinadorXML::Assinar(semTotal, QStringLiteral("infCte"), d.Id, cert, s->armazem().senha());
        const QStringList erros = ValidarSchemaCTe(semTotalAssinado);
        ASSERT_FALSE(erros.isEmpty());
        // The validator names the element it met where vTPrest was expected, which is the vRec
        // that follows it.
        EXPECT_TRUE(erros.join(u'|').contains(QStringLiteral("vRec"))) << erros.join(u'|').toStdString();
        EXPECT_FALSE(ValidarSchemaCTe(EscreverCTe(d)).isEmpty()) << "the signature is required";
        try {
            // The second argument only identifies the document: it becomes the start of the
            // exception's message.
            ExigirSchemaCTe(semTotalAssinado, QStringLiteral("CT-e %1").arg(cte));
            ADD_FAILURE() << "a CT-e out of the schema was accepted";
        } catch (const Excecao &e) {
            EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("CT-e %1 fora do schema oficial:").arg(cte))) << e.mensagem().toStdString();
        }
    }
}
