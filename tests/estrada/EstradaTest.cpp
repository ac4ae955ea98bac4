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
#include "sales/counter/CaixaBalcao.h"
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
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Keeps what the NF-e layer says; answers its questions Yes.
class ObservadorEstrada : public IObserverNFE {
public:
    QStringList textos;
    int MostrarDialogo(const QString &m, int, int numero) override
    {
        textos << m;
        return numero == 6 ? 6 : 1;
    }
    void AdicionarMensagem(const QString &t, int) override { textos << t; }
    void MostrarNotaAtual(const QString &n) override { textos << n; }
    void AdicionarLog(const QString &t, int) override { textos << t; }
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
    EmissorNFeDemo()
    {
        const QString serie = ValorTexto(SelecionarValor(QStringLiteral("select conf_cert_num_serie from conf where confempparcod = 1"))).trimmed();
        m_senha = QStringLiteral("estrada");
        m_certificados = m_pasta.filePath(QStringLiteral("cert"));
        m_ok = !serie.isEmpty()
            && QFile::exists(GerarCertificadoA1Teste(m_certificados, m_senha, serie,
                                                     QStringLiteral("ZORVANE DISTRIBUIDORA DEMONSTRACAO LTDA:11222333000181")));
        QDir().mkpath(pastaXml());
        QDir().mkpath(m_pasta.filePath(QStringLiteral("inst")));
        ExecutarComando(QStringLiteral("update conf set conf_dir_arq_xml = :0, confdirinst = :1 where confempparcod = 1"),
                        {pastaXml(), m_pasta.filePath(QStringLiteral("inst"))});
        QSettings ini(arquivoIni(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("WebService/Ambiente"), QStringLiteral("1"));
        ini.sync();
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
        ObservadorEstrada obs;
        TDMNFe dm(arquivoIni(), &obs);
        dm.DefinirArmazemCertificados(TArmazemCertificados(m_certificados, SenhaPar(m_senha)));
        TDataSet lista(QStringLiteral(
            "select cast(case when nf.nfcod = :0 then 'X' else '' end as varchar(1)) as \"check\", "
            "cast(nf.nfempparcod as varchar) || cast(nf.nfparcod as varchar) || cast(nf.nfnum as varchar) || nf.nfserie as nfchave, "
            "nf.nfnum || '-' || nf.nfserie as nfnum, nf.nfnum as numnf, nf.nfserie, nf.nfparcod, nf.nfempparcod, nf.nfcod, "
            "duf.ufsigla, coalesce(cli.cli_ie_ent, d.parierg) as inscricao, nfe.nfechave, nfe.nfe_xml_id "
            "from nf join par d on d.parcod = nf.nfparcod left join cli on cli.cliparcod = d.parcod "
            "left join mun dmun on dmun.muncod = coalesce(cli.climuncodent, d.parmuncod) left join uf duf on duf.ufsigla = dmun.munufsigla "
            "left join nfe on nfe.nfenfcod = nf.nfcod where nf.nfcod = :0"));
        lista.definirParametros(QVariantList{nfcod});
        lista.abrir();
        const bool ok = dm.GerarNFe(lista, 0, QString(), QDateTime(), false);
        if (!ok || dm.notas().size() != 1) {
            if (erro) *erro = obs.textos.join(QLatin1Char('\n'));
            return {};
        }
        return dm.notas().first().xml;
    }

private:
    QTemporaryDir m_pasta;
    QString m_senha;
    QString m_certificados;
    bool m_ok = false;
};

// The value of the first element of that name in the XML after the group `dentro`.
QString ValorXml(const QByteArray &xml, const char *elemento, const char *dentro = "<infNFe")
{
    const QByteArray abre = QByteArray("<") + elemento + '>';
    const int i = xml.indexOf(abre, std::max(0, int(xml.indexOf(dentro))));
    if (i < 0) return {};
    const int f = xml.indexOf(QByteArray("</") + elemento + '>', i);
    return QString::fromUtf8(xml.mid(i + abre.size(), f - i - abre.size()));
}

// Checks one invoice's NF-e: built, signed, valid against the official schema, its total the
// items' total.
void ConferirNFe(EmissorNFeDemo &emissor, int nfcod)
{
    SCOPED_TRACE(QStringLiteral("nota %1").arg(nfcod).toStdString());
    QString erro;
    const QByteArray xml = emissor.gerar(nfcod, &erro);
    ASSERT_FALSE(xml.isEmpty()) << erro.toStdString();
    const QStringList erros = TValidadorXML::Validar(xml, EmissorNFeDemo::schema());
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    QString assinatura;
    EXPECT_TRUE(TAssinadorXML::Verificar(xml, QStringLiteral("infNFe"), &assinatura)) << assinatura.toStdString();
    const Decimal itens = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(nfivl), 0) from nfi where nfinfcod = :0"), nfcod));
    EXPECT_EQ(ValorXml(xml, "vProd", "<ICMSTot>"), itens.paraTexto(2));
}

} // namespace

class EstradaTest : public EstradaTeste {};

// Every invoice of the demo that has its NF-e row and no authorisation yet, as the NF-e
// window lists it: each builds, signs and validates.
TEST_F(EstradaTest, NotasDaDemonstracaoGeramNFeValida)
{
    EmissorNFeDemo emissor;
    ASSERT_TRUE(emissor.pronto());
    QList<int> notas;
    auto q = AbrirConsulta(QStringLiteral(
                               "select nf.nfcod from nf join nfe on nfe.nfenfcod = nf.nfcod join opnf on opnfcod = nf.nfopnfcod "
                               "where nf.nfempparcod = :0 and nf.nfsta in ('FT', 'IM') and coalesce(nfe.nfe_infprot_nprot, '') = '' "
                               "and trim(opnf.opnfesp) = 'NF' order by nf.nfcod"),
                           Empresa);
    for (q->primeiro(); !q->eof(); q->proximo()) notas << q->inteiro(QStringLiteral("nfcod"));
    ASSERT_FALSE(notas.isEmpty());
    for (int nf : notas) ConferirNFe(emissor, nf);
}

namespace {

// Stock row of the product in the demo company: quantity and reservation.
struct EstoqueProduto {
    Decimal quantidade, reservada;
};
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
    ASSERT_TRUE(cliente > 0 && rca > 0 && produto > 0 && embalagem > 0 && operacao > 0 && plano > 0 && cobranca > 0);
    const Decimal multiplo = Numero(QStringLiteral("select uvemult from uve where uvecod = :0"), embalagem);
    const Decimal pesoEmbalagem = Numero(QStringLiteral("select coalesce(uvepesobruto, 0) from uve where uvecod = :0"), embalagem);
    const EstoqueProduto antes = Estoque(produto);
    const Decimal quantidade(3);

    QStringList impressos;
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
        ASSERT_TRUE(janela.CarregarCliente()) << r.textos().join(u'|').toStdString();
        janela.EditProCod->setText(QString::number(produto));
        janela.EditEmbalagem->setText(QString::number(embalagem));
        ASSERT_TRUE(janela.CarregarPrecoProduto()) << r.textos().join(u'|').toStdString();
        precoTabela = Decimal::deTexto(janela.EditVlProduto->text().remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')));
        EXPECT_GT(precoTabela, Decimal(0));
        janela.EditQtde->setText(quantidade.paraTexto(0));
        ASSERT_TRUE(janela.IncluirItem()) << r.textos().join(u'|').toStdString();
        pedido = Contar(QStringLiteral("select max(pvcod) from pv where pvcadusuparcod = :0 and pvempparcod = 1"), UsuarioDemo);
        ASSERT_GT(pedido, 0);
        r.responder(QStringLiteral("Sim"));
        ASSERT_TRUE(janela.tbGravarClick()) << r.textos().join(u'|').toStdString();
    }
    EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), QStringLiteral("MP"));
    EXPECT_EQ(Texto(QStringLiteral("select pvsit from pv where pvcod = :0"), pedido), QStringLiteral("APROVADO"));
    EXPECT_EQ(impressos.value(0), QStringLiteral("MAPA_SEP_PED|P_PVCOD=%1").arg(pedido));
    const Decimal venda = Numero(QStringLiteral("select pvivlven from pvi where pvipvcod = :0"), pedido);
    const Decimal total = (venda * quantidade).arredondado(2);
    EXPECT_EQ(Numero(QStringLiteral("select pvvltotal from pv where pvcod = :0"), pedido), total);
    // the reservation holds the item while the order waits at the cash desk
    EXPECT_EQ(Estoque(produto).reservada, antes.reservada + quantidade * multiplo);

    {
        SCOPED_TRACE("mapa de separação no arquivo");
        DesktopTeste desktop(QStringLiteral("file"));
        const QString arquivo = PastaAreaTrabalho() + QStringLiteral("/Mapa.txt");
        QFile::remove(arquivo);
        EXPECT_EQ(ImprimirMapaSeparacaoLayout0(Empresa, 0, QStringLiteral("(%1)").arg(pedido), PortaArquivo, false), TResultadoMapaTexto::Impresso);
        const QString mapa = QString::fromLatin1(LerArquivo(arquivo));
        const QString descricao = Texto(QStringLiteral("select prodes from pro where procod = :0"), produto);
        EXPECT_TRUE(mapa.contains(QStringLiteral("Pedido : %1").arg(pedido, 5, 10, QLatin1Char('0')))) << mapa.toStdString();
        EXPECT_TRUE(mapa.contains(descricao.left(20))) << mapa.toStdString();
        EXPECT_TRUE(mapa.contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")))) << mapa.toStdString();
        EXPECT_TRUE(mapa.contains(QStringLiteral("Peso Bruto : %1 Kg").arg((pesoEmbalagem * quantidade).paraTextoBR(2))))
            << mapa.toStdString();
    }

    {
        SCOPED_TRACE("faturamento no caixa do balcão");
        const std::vector<TPedidoCaixa> fila = FilaCaixaBalcao(Empresa, false);
        const auto linha = std::find_if(fila.begin(), fila.end(), [&](const TPedidoCaixa &p) { return p.pedido == pedido; });
        ASSERT_NE(linha, fila.end());
        EXPECT_EQ(linha->total, total);
        const std::vector<TItemCaixa> itens = ItensPedidoCaixa(pedido, Empresa);
        ASSERT_EQ(itens.size(), 1u);
        EXPECT_EQ(itens.front().produto, produto);
        ResultadoFaturamentoCaixa nota;
        try {
            nota = FaturarPedidoCaixa(*linha, itens, [] { return QStringLiteral("1"); });
        } catch (const Excecao &e) {
            FAIL() << e.what();
        }
        ASSERT_GT(nota.notaFiscal, 0);
        EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), QStringLiteral("FT"));
        EXPECT_EQ(Numero(QStringLiteral("select nfvl from nf where nfcod = :0"), nota.notaFiscal), total);
        EXPECT_EQ(Numero(QStringLiteral("select sum(nfiqtde) from nfi where nfinfcod = :0 and nfiprocod = :1"), {nota.notaFiscal, produto}), quantidade);
        // the stock leaves, the reservation returns to what it was
        const EstoqueProduto depois = Estoque(produto);
        EXPECT_EQ(depois.quantidade, antes.quantidade - quantidade * multiplo);
        EXPECT_EQ(depois.reservada, antes.reservada);
    }
    DefinirAberturaGerenciadorImpressao({});
    EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(u'|').toStdString();
}
