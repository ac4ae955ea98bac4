// The demo database walks every main road: the NF-e of every demo invoice presented as one,
// a counter sale from the first customer and product to the cashier's invoice, and a
// distributor's day from the order window to the closed cash box. Each step asserts the rows
// and files it leaves against values taken from the items and the plan, not from the
// program's own output.
#include "estrada/EstradaTeste.h"

#include "fiscal/edocs/nfe/DMNFe.h"
#include "fiscal/edocs/nfe/IObserverNFE.h"
#include "fiscal/edocs/xml/AssinadorXML.h"
#include "fiscal/edocs/xml/ValidadorXML.h"
#include "framework/data/DataSet.h"
#include "framework/db/Consulta.h"
#include "framework/documents/ChaveNFe.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/output/ImpressaoTexto.h"
#include "logistics/maps/MapaSeparacao.h"
#include "finance/cash/ConciliacaoCaixa.h"
#include "finance/cash/DesdobramentoEfetivacao.h"
#include "finance/cash/ValidacaoEfetivacao.h"
#include "finance/titles/model/FechamentoCaixa.h"
#include "finance/titles/model/OrigemEfetivacao.h"
#include "framework/output/FormImpressoras.h"
#include "logistics/loadings/ArvoreCarregamento.h"
#include "logistics/loadings/CapacidadeCarregamento.h"
#include "logistics/loadings/ConsultaArvoreCarregamento.h"
#include "logistics/loadings/GravacaoCarregamento.h"
#include "sales/counter/CaixaBalcao.h"
#include "sales/invoicing/ServicoFaturamento.h"
#include "sales/orders/FormPV.h"
#include "sales/orders/PainelItemPedido.h"
#include "sales/counter/FormPVBalcao.h"
#include "shell/SenhaPar.h"
#include "fiscal/edocs/xml/ArmazemCertificados.h"
#include "support/CertificadoTeste.h"
#include "support/DesktopTeste.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QCheckBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Keeps what the NF-e layer says; answers its questions Yes.
class ObservadorEstrada : public IObserverNFE {
public:
    // Kept in order of arrival. EmissorNFeDemo::gerar joins these lines into its error text when
    // no XML comes out, so a refusal shows in the test's failure message.
    QStringList textos;
    // Code 6 is answered with 6 and other codes with 1, so no window opens and the generation runs
    // through unattended. The question's text is kept as well.
    int MostrarDialogo(const QString &m, int, int numero) override
    {
        textos << m;
        return numero == 6 ? 6 : 1;
    }
    void AdicionarMensagem(const QString &t, int) override { textos << t; }
    void MostrarNotaAtual(const QString &n) override { textos << n; }
    void AdicionarLog(const QString &t, int) override { textos << t; }
    // The return callbacks store nothing, so what they report never reaches the error text of
    // gerar.
    void AdicionarRetornoDPEC(const QString &, const QString &, const QString &, const QString &) override {}
    void AdicionarRetornoEnvio(const QString &, const QString &, int, const QString &, const QString &) override {}
    void AdicionarLogComponente(const QString &t, int) override { textos << t; }
    void AdicionarRetornoConsulta(const QString &, const QString &, const QString &, const QString &, const QString &, const QString &,
                                  const QString &) override
    {
    }
};

// The NF-e side of the demo company: its certificate made with the test tool under the
// serial the demo names, its folders in a throwaway directory, the official schemas beside
// the program.
class EmissorNFeDemo {
public:
    // A constructor cannot hold an ASSERT, so the outcome is kept in m_ok and the tests ask
    // pronto() before the first invoice.
    EmissorNFeDemo()
    {
        // Read from the company's row, so the certificate made below carries the serial that row
        // names. The trim drops any padding of the column.
        const QString serie = ValorTexto(SelecionarValor(QStringLiteral("select conf_cert_num_serie from conf where confempparcod = 1"))).trimmed();
        m_senha = QStringLiteral("estrada");
        m_certificados = m_pasta.filePath(QStringLiteral("cert"));
        // With an empty serial the && stops before a certificate is made. Otherwise the
        // generator's returned path must exist on disk for the emitter to count as ready.
        m_ok = !serie.isEmpty()
            && QFile::exists(GerarCertificadoA1Teste(m_certificados, m_senha, serie,
                                                     QStringLiteral("ZORVANE DISTRIBUIDORA DEMONSTRACAO LTDA:11222333000181")));
        // Both folders are created before their paths go into the company's row. They lie under
        // m_pasta and vanish with it.
        QDir().mkpath(pastaXml());
        QDir().mkpath(m_pasta.filePath(QStringLiteral("inst")));
        // This changes the demo database itself: company 1 now names folders that exist only while
        // this object lives.
        ExecutarComando(QStringLiteral("update conf set conf_dir_arq_xml = :0, confdirinst = :1 where confempparcod = 1"),
                        {pastaXml(), m_pasta.filePath(QStringLiteral("inst"))});
        QSettings ini(arquivoIni(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("WebService/Ambiente"), QStringLiteral("1"));
        // Writes the setting to disk now, because TDMNFe receives only the path of the ini file
        // and not this QSettings object.
        ini.sync();
        // The program folder is a setting outside this object, so the destructor has to set it
        // again. The folder is the same ../bin, relative to the test executable, in which schema()
        // looks for the XSD.
        DefinirPastaPrograma(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin")));
    }
    ~EmissorNFeDemo() { DefinirPastaPrograma(QString()); }
    bool pronto() const { return m_ok; }
    QString pastaXml() const { return m_pasta.filePath(QStringLiteral("xml")); }
    QString arquivoIni() const { return m_pasta.filePath(QStringLiteral("zorvane.ini")); }
    static QString schema()
    {
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin/Schemas/nfe_v4.00.xsd"));
    }

    // Builds, signs and validates the NF-e of one invoice as the NF-e window does; the XML
    // (empty with the layer's messages in `erro` when it refused).
    QByteArray gerar(int nfcod, QString *erro)
    {
        // Declared before the data module, which receives its address: locals are destroyed in
        // reverse order, so the observer outlives its user.
        ObservadorEstrada obs;
        TDMNFe dm(arquivoIni(), &obs);
        // Opens the folder the constructor filled, with the same password the certificate was made
        // with.
        dm.DefinirArmazemCertificados(TArmazemCertificados(m_certificados, SenhaPar(m_senha)));
        // One row in the shape of the window's list, already marked with 'X'. The key is plain
        // concatenation: company 1, party 57, number 1203 and series 1 give 15712031. The left
        // joins keep the invoice when the party has no customer row or no NF-e row; the state
        // registration and the municipality then come from par.
        TDataSet lista(QStringLiteral(
            "select cast(case when nf.nfcod = :0 then 'X' else '' end as varchar(1)) as \"check\", "
            "cast(nf.nfempparcod as varchar) || cast(nf.nfparcod as varchar) || cast(nf.nfnum as varchar) || nf.nfserie as nfchave, "
            "nf.nfnum || '-' || nf.nfserie as nfnum, nf.nfnum as numnf, nf.nfserie, nf.nfparcod, nf.nfempparcod, nf.nfcod, "
            "duf.ufsigla, coalesce(cli.cli_ie_ent, d.parierg) as inscricao, nfe.nfechave, nfe.nfe_xml_id "
            "from nf join par d on d.parcod = nf.nfparcod left join cli on cli.cliparcod = d.parcod "
            "left join mun dmun on dmun.muncod = coalesce(cli.climuncodent, d.parmuncod) left join uf duf on duf.ufsigla = dmun.munufsigla "
            "left join nfe on nfe.nfenfcod = nf.nfcod where nf.nfcod = :0"));
        // The one value fills both uses of :0, the mark and the filter.
        lista.definirParametros(QVariantList{nfcod});
        lista.abrir();
        const bool ok = dm.GerarNFe(lista, 0, QString(), QDateTime(), false);
        // Exactly one note must come out. Success with an empty list counts as a refusal too,
        // which also protects the first() below.
        if (!ok || dm.notas().size() != 1) {
            if (erro) *erro = obs.textos.join(QLatin1Char('\n'));
            return {};
        }
        return dm.notas().first().xml;
    }

private:
    // Root of the certificate, XML and ini paths. QTemporaryDir deletes the tree after the
    // destructor body has run.
    QTemporaryDir m_pasta;
    QString m_senha;
    QString m_certificados;
    bool m_ok = false;
};

// The value of the first element of that name in the XML after the group `dentro`.
QString ValorXml(const QByteArray &xml, const char *elemento, const char *dentro = "<infNFe")
{
    // The closing bracket is part of the search, so <vProd> does not match a longer name with the
    // same beginning. An element written with attributes is not found.
    const QByteArray abre = QByteArray("<") + elemento + '>';
    // indexOf gives -1 when the group is missing, and a negative start would count from the end of
    // the array. The max turns it into a search from the beginning.
    const int i = xml.indexOf(abre, std::max(0, int(xml.indexOf(dentro))));
    if (i < 0) return {};
    // For <vProd>12.50</vProd> at position 100, the closing tag is at 112 and the value is the 5
    // bytes from 107.
    const int f = xml.indexOf(QByteArray("</") + elemento + '>', i);
    return QString::fromUtf8(xml.mid(i + abre.size(), f - i - abre.size()));
}

// Checks one invoice's NF-e: built, signed, valid against the official schema, its total the
// items' total.
void ConferirNFe(EmissorNFeDemo &emissor, int nfcod)
{
    // The calling test runs through many invoices, so each failure below carries the invoice code.
    SCOPED_TRACE(QStringLiteral("nota %1").arg(nfcod).toStdString());
    QString erro;
    const QByteArray xml = emissor.gerar(nfcod, &erro);
    // An ASSERT leaves only this function. The loop of the calling test goes on, so one refused
    // invoice does not hide the state of the next ones.
    ASSERT_FALSE(xml.isEmpty()) << erro.toStdString();
    const QStringList erros = TValidadorXML::Validar(xml, EmissorNFeDemo::schema());
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    QString assinatura;
    // The signature is checked over the infNFe element, and the text filled in by the check is
    // printed on failure.
    EXPECT_TRUE(TAssinadorXML::Verificar(xml, QStringLiteral("infNFe"), &assinatura)) << assinatura.toStdString();
    // A sum over no rows is null in SQL; the coalesce makes it zero, so an invoice without items
    // is compared as 0.00.
    const Decimal itens = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(nfivl), 0) from nfi where nfinfcod = :0"), nfcod));
    // Each item has a vProd of its own ahead of the totals, so the search must start at ICMSTot or
    // it would return the first item's value. The comparison is between texts, hence the two fixed
    // decimals: 12.5 must read 12.50.
    EXPECT_EQ(ValorXml(xml, "vProd", "<ICMSTot>"), itens.paraTexto(2));
}

} // namespace

// Adds nothing to the base fixture; it gives the suite its name. GoogleTest builds a new fixture
// object for each test.
class EstradaTest : public EstradaTeste {};

// The demo's sale operations that make titles give them an account: without one the titles'
// cheques are refused custody.
TEST_F(EstradaTest, OperacoesDeVendaComTitulosTemConta)
{
    // The query collects the offending codes instead of counting them, so a failure prints which
    // operations to look at, for example 12,40. Over no rows string_agg gives null, which the
    // coalesce turns into an empty text.
    EXPECT_EQ(Texto(QStringLiteral("select coalesce(string_agg(opnfcod::text, ',' order by opnfcod), '') from opnf "
                                   "where opnfnat = 'S' and opnfcpr = 'S' and (opnf_conta_id is null or opnf_cc_id is null)")),
              QString());
}

// Every invoice of the demo that has its NF-e row and no authorisation yet, as the NF-e
// window lists it: each builds, signs and validates.
TEST_F(EstradaTest, NotasDaDemonstracaoGeramNFeValida)
{
    EmissorNFeDemo emissor;
    ASSERT_TRUE(emissor.pronto());
    QList<int> notas;
    // The inner join on nfe leaves out invoices without that row, and a protocol that is null or
    // empty counts alike as not authorised. The order by keeps the run in the same sequence each
    // time.
    auto q = AbrirConsulta(QStringLiteral(
                               "select nf.nfcod from nf join nfe on nfe.nfenfcod = nf.nfcod join opnf on opnfcod = nf.nfopnfcod "
                               "where nf.nfempparcod = :0 and nf.nfsta in ('FT', 'IM') and coalesce(nfe.nfe_infprot_nprot, '') = '' "
                               "and trim(opnf.opnfesp) = 'NF' order by nf.nfcod"),
                           Empresa);
    // The codes are gathered first, so the list is complete before the generation starts running
    // its own queries.
    for (q->primeiro(); !q->eof(); q->proximo()) notas << q->inteiro(QStringLiteral("nfcod"));
    // Without this check an empty list would let the loop below run zero times and the test pass
    // with nothing verified.
    ASSERT_FALSE(notas.isEmpty());
    for (int nf : notas) ConferirNFe(emissor, nf);
}

namespace {

// Stock row of the product in the demo company: quantity and reservation.
struct EstoqueProduto {
    // Both are in base units, not in packagings: the tests compare them with the typed quantity
    // times uvemult.
    Decimal quantidade, reservada;
};
// Queries the table on each call, so calls made before and after a step can be compared as two
// snapshots.
EstoqueProduto Estoque(int produto)
{
    auto q = AbrirConsulta(QStringLiteral("select estqtde, estqtderes from est where estempparcod = 1 and estprocod = :0"), produto);
    return {q->decimal(QStringLiteral("estqtde")), q->decimal(QStringLiteral("estqtderes"))};
}

} // namespace

// A new clerk's counter sale with the demo's first rows: typed in the counter window, saved
// approved and handed to the cash desk, its separation map written to the file with the
// items, their weight and the date, and invoiced by the counter cashier; stock and
// reservation follow the item.
TEST_F(EstradaTest, VendaNoBalcaoDoPrimeiroClienteEProduto)
{
    const int cliente = PrimeiroCliente(), rca = PrimeiroRepresentante(), produto = PrimeiroProduto();
    const int embalagem = PrimeiraEmbalagem(produto), operacao = PrimeiraOperacaoBalcao(), plano = PrimeiroPlano(),
              cobranca = PrimeiraCobranca();
    // Checked before a window opens, so a demo database lacking one of these rows fails here and
    // not in the middle of the sale.
    ASSERT_TRUE(cliente > 0 && rca > 0 && produto > 0 && embalagem > 0 && operacao > 0 && plano > 0 && cobranca > 0);
    // Units of the base measure in one packaging. With a box of 12, the three boxes sold below
    // must reserve and later remove 36 units.
    const Decimal multiplo = Numero(QStringLiteral("select uvemult from uve where uvecod = :0"), embalagem);
    const Decimal pesoEmbalagem = Numero(QStringLiteral("select coalesce(uvepesobruto, 0) from uve where uvecod = :0"), embalagem);
    // Taken before the window exists, because the saved order already changes the reservation.
    const EstoqueProduto antes = Estoque(produto);
    const Decimal quantidade(3);

    QStringList impressos;
    // Print requests are noted as key|parameters instead of opening the print manager. The lambda
    // writes to the local list by reference, so the hook is emptied at the end of the test.
    DefinirAberturaGerenciadorImpressao([&](const QString &chave, const QString &parametros) { impressos << chave + QLatin1Char('|') + parametros; });
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    int pedido = 0;
    Decimal precoTabela;
    {
        SCOPED_TRACE("pedido na janela do balcão");
        TFormPVBalcao janela;
        janela.tbNovoClick();
        janela.EditRca->setText(QString::number(rca));
        janela.EditCliente->setText(QString::number(cliente));
        janela.EditOperacao->setText(QString::number(operacao));
        janela.EditPlano->setText(QString::number(plano));
        janela.EditCobranca->setText(QString::number(cobranca));
        // Setting the texts does not run the steps a user triggers by leaving a field, so the test
        // calls them itself. The header fields are filled before this call.
        ASSERT_TRUE(janela.CarregarCliente()) << r.textos().join(u'|').toStdString();
        janela.EditProCod->setText(QString::number(produto));
        janela.EditEmbalagem->setText(QString::number(embalagem));
        // Needs product and packaging in their fields; the price it finds is read back from
        // EditVlProduto.
        ASSERT_TRUE(janela.CarregarPrecoProduto()) << r.textos().join(u'|').toStdString();
        // The field shows a Brazilian number. The thousands dots go first and only then does the
        // comma become a dot: 1.234,56 turns into 1234,56 and then 1234.56. The reverse order
        // would lose the decimal point.
        precoTabela = Decimal::deTexto(janela.EditVlProduto->text().remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')));
        EXPECT_GT(precoTabela, Decimal(0));
        janela.EditQtde->setText(quantidade.paraTexto(0));
        ASSERT_TRUE(janela.IncluirItem()) << r.textos().join(u'|').toStdString();
        // Including the item has already written the order, so its code is the highest one
        // registered by the demo user in company 1.
        pedido = Contar(QStringLiteral("select max(pvcod) from pv where pvcadusuparcod = :0 and pvempparcod = 1"), UsuarioDemo);
        ASSERT_GT(pedido, 0);
        // The answer is queued before the click, since the question comes up inside tbGravarClick
        // and has to find its reply waiting.
        r.responder(QStringLiteral("Sim"));
        ASSERT_TRUE(janela.tbGravarClick()) << r.textos().join(u'|').toStdString();
    }
    EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), QStringLiteral("MP"));
    EXPECT_EQ(Texto(QStringLiteral("select pvsit from pv where pvcod = :0"), pedido), QStringLiteral("APROVADO"));
    // value(0) of an empty list is an empty text, so a missing print request fails the comparison
    // instead of reading past the end. For order 812 the expected text is
    // MAPA_SEP_PED|P_PVCOD=812.
    EXPECT_EQ(impressos.value(0), QStringLiteral("MAPA_SEP_PED|P_PVCOD=%1").arg(pedido));
    // The order has a single item, so one row answers. The total is recomputed from the stored
    // sale price: 7.333 times 3 is 21.999, which rounds to 22.00.
    const Decimal venda = Numero(QStringLiteral("select pvivlven from pvi where pvipvcod = :0"), pedido);
    const Decimal total = (venda * quantidade).arredondado(2);
    EXPECT_EQ(Numero(QStringLiteral("select pvvltotal from pv where pvcod = :0"), pedido), total);
    // the reservation holds the item while the order waits at the cash desk
    EXPECT_EQ(Estoque(produto).reservada, antes.reservada + quantidade * multiplo);

    {
        SCOPED_TRACE("mapa de separação no arquivo");
        DesktopTeste desktop(QStringLiteral("file"));
        const QString arquivo = PastaAreaTrabalho() + QStringLiteral("/Mapa.txt");
        // A map left by an earlier run could satisfy the checks below, so the file must be the one
        // printed now.
        QFile::remove(arquivo);
        EXPECT_EQ(ImprimirMapaSeparacaoLayout0(Empresa, 0, QStringLiteral("(%1)").arg(pedido), PortaArquivo, false), TResultadoMapaTexto::Impresso);
        // Read as one byte per character, so accented descriptions compare correctly with the
        // database text.
        const QString mapa = QString::fromLatin1(LerArquivo(arquivo));
        const QString descricao = Texto(QStringLiteral("select prodes from pro where procod = :0"), produto);
        // The number is padded to five digits, so order 812 is looked for as 00812.
        EXPECT_TRUE(mapa.contains(QStringLiteral("Pedido : %1").arg(pedido, 5, 10, QLatin1Char('0')))) << mapa.toStdString();
        // Only the first 20 characters are compared, so a map that cuts long descriptions still
        // passes.
        EXPECT_TRUE(mapa.contains(descricao.left(20))) << mapa.toStdString();
        EXPECT_TRUE(mapa.contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")))) << mapa.toStdString();
        // Gross weight of one packaging times the packagings sold: 2.5 kg times 3 is looked for as
        // 7,50.
        EXPECT_TRUE(mapa.contains(QStringLiteral("Peso Bruto : %1 Kg").arg((pesoEmbalagem * quantidade).paraTextoBR(2))))
            << mapa.toStdString();
    }

    {
        SCOPED_TRACE("faturamento no caixa do balcão");
        // The queue may hold other orders of the demo, so the sale is found by its code and not by
        // its position.
        const std::vector<TPedidoCaixa> fila = FilaCaixaBalcao(Empresa, false);
        const auto linha = std::find_if(fila.begin(), fila.end(), [&](const TPedidoCaixa &p) { return p.pedido == pedido; });
        // Has to be an ASSERT: the iterator is dereferenced from here on.
        ASSERT_NE(linha, fila.end());
        EXPECT_EQ(linha->total, total);
        const std::vector<TItemCaixa> itens = ItensPedidoCaixa(pedido, Empresa);
        ASSERT_EQ(itens.size(), 1u);
        EXPECT_EQ(itens.front().produto, produto);
        ResultadoFaturamentoCaixa nota;
        try {
            // The callback answers "1" to whatever the invoicing asks for, so no window is needed.
            // The queue row and the items go in as they were just read.
            nota = FaturarPedidoCaixa(*linha, itens, [] { return QStringLiteral("1"); });
        } catch (const Excecao &e) {
            FAIL() << e.what();
        }
        ASSERT_GT(nota.notaFiscal, 0);
        EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), QStringLiteral("FT"));
        EXPECT_EQ(Numero(QStringLiteral("select nfvl from nf where nfcod = :0"), nota.notaFiscal), total);
        // Invoice items are counted in packagings, so the expected value is the typed 3, without
        // the multiple.
        EXPECT_EQ(Numero(QStringLiteral("select sum(nfiqtde) from nfi where nfinfcod = :0 and nfiprocod = :1"), {nota.notaFiscal, produto}), quantidade);
        // the stock leaves, the reservation returns to what it was
        const EstoqueProduto depois = Estoque(produto);
        // With 100 in stock, none reserved and a multiple of 12, the sale leaves 64. The
        // reservation rose to 36 on saving and is back at 0 here.
        EXPECT_EQ(depois.quantidade, antes.quantidade - quantidade * multiplo);
        EXPECT_EQ(depois.reservada, antes.reservada);
    }
    DefinirAberturaGerenciadorImpressao({});
    // Counts dialogs that appeared without a prepared answer; their texts are printed to identify
    // them.
    EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(u'|').toStdString();
}

namespace {

// One line the distributor types: product, packaging, quantity.
struct LinhaDigitada {
    // The quantity counts packagings, and the packaging is the one expected from the window.
    // Weight and stock figures are derived from these three numbers.
    int produto;
    int embalagem;
    int quantidade;
};

// The printer chooser answered "file": the text maps go to Mapa.txt on the desktop.
void EscolherArquivoNaImpressora()
{
    // Only prepares the answer, so it has to be called before the printing that opens the chooser.
    // An ASSERT in the lambda leaves the lambda alone, not the test.
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(f, nullptr);
        f->CheckArq->setChecked(true);
        f->BotaoOK->click();
    });
}

// Reads whatever file is there, so the steps of the test delete Mapa.txt before they print.
QString LerMapa()
{
    return QString::fromLatin1(LerArquivo(PastaAreaTrabalho() + QStringLiteral("/Mapa.txt")));
}

} // namespace

// A distributor's day with the demo's first customer: an order of several items typed in the
// order window, approved, its separation map listing every item, assembled into a loading on
// its route within the vehicle's capacity, the loading mapped and invoiced (titles as the
// plan, stock movements as the items), the invoice's NF-e built, signed and valid, the
// invoice's instalments effectivated into the cash box and the cash box closed.
TEST_F(EstradaTest, DiaDoDistribuidor)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    // Lives for the whole test, because two steps print to the desktop folder and read the map
    // back.
    DesktopTeste desktop(QStringLiteral("file"));
    const int cliente = PrimeiroCliente(), rca = PrimeiroRepresentante();
    // the sale operation invoiced by loading that makes titles, a plan of several instalments
    const int operacao = Contar(QStringLiteral(
        "select min(o.opnfcod) from opnf o join eol on eolopnfcod = o.opnfcod and eolempparcod = 1 "
        "where o.opnfsit = 'A' and o.opnfnat = 'S' and o.opnftopnfcod = 'VE' and o.opnfcpr = 'S' and trim(o.opnfesp) = 'NF'"));
    const int plano = Contar(QStringLiteral("select min(plpgcod) from plpg where plpgdisp = 'S' and plpgnumparc > 1"));
    // Taken from the customer's own charge types, limited to those whose document is BO.
    const int cobranca = Contar(QStringLiteral("select min(clitctccod) from clitc join tc on tccod = clitctccod where clitccliparcod = :0 "
                                               "and tctdoc = 'BO'"),
                                cliente);
    ASSERT_TRUE(operacao > 0 && plano > 0 && cobranca > 0) << operacao << ' ' << plano << ' ' << cobranca;
    // the first three products, each in its first packaging
    QList<LinhaDigitada> linhas;
    {
        // Sorted before the limit, so each run picks the same products. The quantities are 2, 3
        // and 4, all different, so a swap between lines shows up in the sums.
        auto q = AbrirConsulta(QStringLiteral("select estprocod from est where estempparcod = 1 and estdispven = 'S' order by estprocod limit 3"));
        int n = 0;
        for (q->primeiro(); !q->eof(); q->proximo())
            linhas << LinhaDigitada{q->inteiro(QStringLiteral("estprocod")), PrimeiraEmbalagem(q->inteiro(QStringLiteral("estprocod"))), 2 + n++};
    }
    ASSERT_EQ(linhas.size(), 3);
    // Taken before the order is typed and compared only after the invoicing, at the other end of
    // the test.
    QMap<int, Decimal> estoqueAntes;
    for (const LinhaDigitada &l : linhas) estoqueAntes[l.produto] = Estoque(l.produto).quantidade;

    int pedido = 0;
    {
        SCOPED_TRACE("pedido na janela de pedidos");
        TFormPV janela;
        janela.DefinirModo(QStringLiteral("TL"), false);
        janela.tbNovoClick();
        // The new order has its code before the first item is typed, so it is read from the window
        // and not searched for in the table.
        pedido = janela.PedidoAtual();
        ASSERT_GT(pedido, 0);
        // Each choice returns false when the window refuses it, and the ASSERT then prints the
        // dialogs shown so far.
        ASSERT_TRUE(janela.EscolherCliente(cliente)) << r.textos().join(u'|').toStdString();
        ASSERT_TRUE(janela.EscolherRCA(rca)) << r.textos().join(u'|').toStdString();
        ASSERT_TRUE(janela.EscolherOperacao(operacao)) << r.textos().join(u'|').toStdString();
        ASSERT_TRUE(janela.EscolherPlano(plano)) << r.textos().join(u'|').toStdString();
        ASSERT_TRUE(janela.EscolherCobranca(cobranca)) << r.textos().join(u'|').toStdString();
        for (const LinhaDigitada &l : linhas) {
            SCOPED_TRACE(l.produto);
            // the code typed and left, as the user does
            janela.PainelItem->EditProCod->setText(QString::number(l.produto));
            ASSERT_TRUE(janela.PainelItem->EditProCodExit()) << r.textos().join(u'|').toStdString();
            // The window chooses the packaging by itself. It must be the one in linhas, or the
            // weights and stock figures expected later would belong to another packaging.
            EXPECT_EQ(janela.PainelItem->ProdutoAtual().embalagem, l.embalagem);
            janela.PainelItem->EditQtde->setText(QString::number(l.quantidade));
            // setText sends no key events, so the handler that follows typing is called by hand
            // before the item is included.
            janela.PainelItem->EditQtdeKeyUp();
            ASSERT_TRUE(janela.PainelItem->IncluirItem()) << r.textos().join(u'|').toStdString();
        }
        r.responder(QStringLiteral("Sim"));
        ASSERT_TRUE(janela.tbGravarClick()) << r.textos().join(u'|').toStdString();
    }
    EXPECT_EQ(Texto(QStringLiteral("select pvsit from pv where pvcod = :0"), pedido), QStringLiteral("APROVADO"));
    EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), QStringLiteral("AA"));
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), linhas.size());
    // the order's total from its items
    const Decimal totalItens = Numero(QStringLiteral("select sum(round(pviqtdeate * pvivlven, 2)) from pvi where pvipvcod = :0"), pedido);
    EXPECT_GT(totalItens, Decimal(0));
    EXPECT_EQ(Numero(QStringLiteral("select pvvltotalate from pv where pvcod = :0"), pedido), totalItens);
    // Starts at zero and adds packaging weight times quantity: 10, 1.5 and 0.25 kg with 2, 3 and 4
    // packagings make 25.5. The map, the loading tree and the vehicle's choice are all measured
    // against it.
    Decimal peso;
    for (const LinhaDigitada &l : linhas)
        peso += Numero(QStringLiteral("select uvepesobruto from uve where uvecod = :0"), l.embalagem) * Decimal(l.quantidade);

    {
        SCOPED_TRACE("mapa de separação do pedido aprovado");
        QFile::remove(PastaAreaTrabalho() + QStringLiteral("/Mapa.txt"));
        EXPECT_EQ(ImprimirMapaSeparacaoLayout0(Empresa, 0, QStringLiteral("(%1)").arg(pedido), PortaArquivo, false), TResultadoMapaTexto::Impresso);
        const QString mapa = LerMapa();
        // The spaces around the code matter: without them product 12 would be found inside 120.
        for (const LinhaDigitada &l : linhas)
            EXPECT_TRUE(mapa.contains(QStringLiteral(" %1 ").arg(l.produto))) << l.produto << '\n' << mapa.toStdString();
        EXPECT_TRUE(mapa.contains(QStringLiteral("Peso Bruto : %1 Kg").arg(peso.paraTextoBR(2)))) << mapa.toStdString();
    }

    int carregamento = 0;
    {
        SCOPED_TRACE("montagem do carregamento na rota");
        // Company and user are the only fields set here, so the list may bring other waiting
        // orders and this one is searched for by code.
        TFiltroMontagem filtro;
        filtro.empresaAtual = Empresa;
        filtro.usuario = UsuarioDemo;
        const QList<TPedidoArvore> candidatos = PedidosArvoreCarregamento(filtro);
        const auto meu = std::find_if(candidatos.begin(), candidatos.end(), [&](const TPedidoArvore &p) { return p.pvcod == pedido; });
        ASSERT_NE(meu, candidatos.end());
        EXPECT_GT(meu->rota, 0);
        // The route is not typed anywhere in the order; the expected one is that of the customer's
        // locality.
        EXPECT_EQ(meu->rota, Contar(QStringLiteral("select locrotacod from loc join cli on cliloccod = loccod where cliparcod = :0"), cliente));
        EXPECT_EQ(meu->valor, totalItens);
        EXPECT_EQ(meu->peso, peso);
        // the smallest vehicle that carries the order
        const int veiculo = Contar(QStringLiteral("select veicod from vei where vei_capacidade >= :0 order by vei_capacidade, veicod limit 1"),
                                   QVariant::fromValue(peso.paraTexto()));
        ASSERT_GT(veiculo, 0);
        const Decimal capacidade = Numero(QStringLiteral("select vei_capacidade from vei where veicod = :0"), veiculo);
        // Only the over-capacity result is refused; other results of the evaluation are accepted.
        EXPECT_NE(AvaliarCapacidade(peso, capacidade), TAvisoCapacidade::Superior);
        TDadosCarregamento d;
        d.empresa = Empresa;
        d.usuario = UsuarioDemo;
        d.veiculo = veiculo;
        d.motorista = Contar(QStringLiteral("select min(motparcod) from mot"));
        // The loading carries this order alone, which is why one order is expected back here and a
        // single invoice later.
        d.pedidos = {pedido};
        const TResultadoCarregamento c = TGravacaoCarregamento().gravar(d);
        carregamento = c.carcod;
        ASSERT_GT(carregamento, 0);
        EXPECT_EQ(c.pedidos, 1);
        // The order's status moves from AA to MT here, to MP when the loading's map is printed and
        // to FT on invoicing. The steps therefore depend on this sequence.
        EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), QStringLiteral("MT"));
    }

    {
        SCOPED_TRACE("mapa de separação do carregamento");
        QFile::remove(PastaAreaTrabalho() + QStringLiteral("/Mapa.txt"));
        // Queued before the call below, which opens the printer chooser itself, unlike the earlier
        // map whose port was passed as an argument.
        EscolherArquivoNaImpressora();
        ImprimirMapaSeparacao(QString::number(carregamento), QString());
        const QString mapa = LerMapa();
        for (const LinhaDigitada &l : linhas)
            EXPECT_TRUE(mapa.contains(QStringLiteral(" %1 ").arg(l.produto))) << l.produto << '\n' << mapa.toStdString();
        // Printing the loading's map also writes to the database: loading and order both move to
        // MP.
        EXPECT_EQ(Texto(QStringLiteral("select carsta from car where carcod = :0"), carregamento), QStringLiteral("MP"));
        EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), QStringLiteral("MP"));
    }

    int nota = 0;
    // One date serves as issue date, departure and base of the due dates, so the instalments are
    // compared with the day actually sent.
    const QDate emissao = QDate::currentDate();
    {
        SCOPED_TRACE("faturamento do carregamento");
        TServicoFaturamento s;
        s.programaNFe = QStringLiteral("nfe40-estrada-inexistente");
        // Each question of the service is answered yes, so the invoicing does not stop for a user.
        s.perguntar = [](const QString &) { return true; };
        TDadosFaturamento d;
        d.emissao = emissao;
        d.saida = emissao;
        d.horaSaida = QTime(10, 0);
        // the bank slip the invoicing window's lookup offers for generic slips
        d.tipoCobrancaBoleto = Contar(QStringLiteral("select min(tccod) from tc where tctdoc = 'BO' and tccom = 'S' "
                                                     "and (select tbebolcod from tbe where tbetccod = tccod and tbeempparcod = 1 limit 1) > 0"));
        const TResultadoFaturamento f = s.FaturarCarregamento(carregamento, d);
        // A service that did not confirm explains itself in erro and log, so both are printed
        // before the test stops.
        ASSERT_TRUE(f.confirmado) << f.erro.toStdString() << '\n' << f.log.join(u'\n').toStdString();
        ASSERT_EQ(f.notas.size(), 1) << f.log.join(u'\n').toStdString();
        nota = f.notas.first();
        // the products are the order's items; the invoice adds the items' ST and IPI
        EXPECT_EQ(Numero(QStringLiteral("select nfvlpro from nf where nfcod = :0"), nota), totalItens);
        EXPECT_EQ(Numero(QStringLiteral("select sum(nfivl) from nfi where nfinfcod = :0"), nota), totalItens);
        // Each column has its own coalesce, since a null in one would make the item's whole sum
        // null. Items of 500.00 with 30.00 of ST and 20.00 of IPI give products of 500.00 and an
        // invoice of 550.00.
        const Decimal impostos = Numero(QStringLiteral("select coalesce(sum(coalesce(nfivlicmsst, 0) + coalesce(nfivlipi, 0)), 0) from nfi where nfinfcod = :0"), nota);
        const Decimal totalNota = totalItens + impostos;
        EXPECT_EQ(Numero(QStringLiteral("select nfvl from nf where nfcod = :0"), nota), totalNota);
        EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), QStringLiteral("FT"));
        // titles as the plan: one instalment per day of the condition, due from the issue date,
        // summing to the invoice
        const QStringList dias = Texto(QStringLiteral("select plpgcondicao from plpg where plpgcod = :0"), plano).split(u';');
        // Ordered by instalment code, so position i in the result lines up with day i of the
        // condition. The join uses code and company together.
        auto t = AbrirConsulta(QStringLiteral("select cprpgdvenc, cprpgv from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                              "where cprnfcod = :0 order by cprpgcod"),
                               nota);
        QList<QDate> vencimentos;
        Decimal soma;
        for (t->primeiro(); !t->eof(); t->proximo()) {
            vencimentos << t->data(QStringLiteral("cprpgdvenc"));
            soma += t->decimal(QStringLiteral("cprpgv"));
        }
        // Must stop the test on a difference, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(vencimentos.size(), dias.size());
        for (int i = 0; i < dias.size(); ++i) EXPECT_EQ(vencimentos[i], emissao.addDays(dias[i].toInt())) << i;
        // Compared with the invoice total and not the items' total, so ST and IPI have to be
        // inside the instalments.
        EXPECT_EQ(soma, totalNota);
        // the titles carry the operation's account and cost centre (their cheques may go into custody)
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprnfcod = :0 and (cpr_conta_id is null or cpr_cc_id is null)"), nota), 0);
        // each item left the stock once, by its quantity in base units
        for (const LinhaDigitada &l : linhas) {
            SCOPED_TRACE(l.produto);
            // Two boxes of 12 must appear as 24 in the movements. A second posting of the same
            // item would show 48, and the stock row checked after it would be short by the same
            // amount.
            const Decimal base = Numero(QStringLiteral("select uvemult from uve where uvecod = :0"), l.embalagem) * Decimal(l.quantidade);
            EXPECT_EQ(Numero(QStringLiteral("select coalesce(sum(estmvqtde * estmvuvemult), 0) from estmv where estmvdoccod = :0 and estmvesp = 'NF' and estmvprocod = :1"),
                             {nota, l.produto}),
                      base);
            EXPECT_EQ(Estoque(l.produto).quantidade, estoqueAntes[l.produto] - base);
        }
    }

    {
        SCOPED_TRACE("NF-e da nota do carregamento");
        // Prepares a new certificate and new folders for this step; they are gone when the block
        // ends.
        EmissorNFeDemo emissor;
        ASSERT_TRUE(emissor.pronto());
        ConferirNFe(emissor, nota);
    }

    // The same cash box receives the instalments, has its movements checked and is closed, so the
    // next three blocks depend on each other in this order.
    const int caixa = Contar(QStringLiteral("select min(cxcod) from cx where cxempparcod = 1 and cxtipo = 'CAIXA'"));
    {
        SCOPED_TRACE("efetivação das parcelas");
        TDocumentoMarcado marcado;
        marcado.tipo = QStringLiteral("NF");
        marcado.empresa = Empresa;
        marcado.codigo = nota;
        marcado.numero = Contar(QStringLiteral("select nfnum from nf where nfcod = :0"), nota);
        TDesdobramentoEfetivacao e;
        // Expands the marked invoice into its instalments. Marking comes after loading, and the
        // marked total must then equal the whole invoice.
        e.Carregar(OrigemNotaFiscal, {marcado});
        e.MarcarTodos(true);
        EXPECT_EQ(e.TotalMarcado(), Numero(QStringLiteral("select nfvl from nf where nfcod = :0"), nota));
        try {
            // Receives the loading's code along with the cash box. A refusal arrives as an
            // exception, which becomes a test failure with its message.
            e.Efetivar(caixa, carregamento);
        } catch (const Excecao &x) {
            FAIL() << x.what();
        }
        // Counts instalments left in a status other than E. Zero cannot come from a lack of
        // instalments, since their number was already matched with the plan.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                        "where cprnfcod = :0 and cprpgsta <> 'E'"),
                         nota),
                  0);
    }

    {
        SCOPED_TRACE("conferência dos movimentos do caixa");
        // the day's movements are checked in the statement before the box closes
        QList<TMovimentoMarcado> movimentos;
        // Takes each unchecked movement of the box up to today, not just those of this invoice, so
        // ones already in the demo are checked as well.
        auto q = AbrirConsulta(QStringLiteral("select cxmvempparcod, cxmvcod, cxmvv from cxmv where cxmvcxcod = :0 and cxmvsta = 'B' "
                                              "and cxmvcheckdt is null and cxmv_d_conc <= current_date order by cxmvcod"),
                               caixa);
        for (q->primeiro(); !q->eof(); q->proximo()) {
            TMovimentoMarcado m;
            m.empresa = q->inteiro(QStringLiteral("cxmvempparcod"));
            m.codigo = q->inteiro(QStringLiteral("cxmvcod"));
            m.caixa = caixa;
            m.valor = q->decimal(QStringLiteral("cxmvv"));
            movimentos << m;
        }
        // The return value must equal the number of movements sent, so a skipped one is noticed.
        // With nothing pending the call is left out.
        if (!movimentos.isEmpty()) EXPECT_EQ(TConciliacaoCaixa().Conciliar(movimentos, false), movimentos.size());
    }

    {
        SCOPED_TRACE("fechamento do caixa");
        TFechamentoCaixa f;
        try {
            f.Fechar(caixa, QDate::currentDate());
        } catch (const Excecao &x) {
            FAIL() << x.what();
        }
        // Exactly one closing dated today: none means the box stayed open, two that it was closed
        // twice.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxf where cxfcxcod = :0 and cxfdfech = current_date"), caixa), 1);
    }
    EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(u'|').toStdString();
}
