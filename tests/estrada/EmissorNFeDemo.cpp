/*
 * Sets up a throwaway NF-e issuer and uses it to turn one stored invoice into a signed XML that
 * can be checked. The constructor prepares certificate, folders, conf row and ini file; gerar then
 * opens an NF-e layer on that ini, hands it a one-row invoice list and returns the resulting XML.
 * ConferirNFeDemo runs schema, signature and total checks on that XML. The program folder is set
 * outside the object, so two issuers alive at once would share it.
 */
#include "estrada/EmissorNFeDemo.h"

#include "edocs/nfe/DMNFe.h"
#include "edocs/nfe/IObserverNFE.h"
#include "edocs/xml/ArmazemCertificados.h"
#include "edocs/xml/AssinadorXML.h"
#include "edocs/xml/ValidadorXML.h"
#include "framework/core/Decimal.h"
#include "framework/data/DataSet.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "shell/SenhaPar.h"
#include "support/CertificadoTeste.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

// Keeps what the NF-e layer says; answers its questions Yes.
class ObservadorEstrada : public IObserverNFE {
public:
    QStringList textos;
    int MostrarDialogo(const QString &m, int, int numero) override
    {
        // Dialog texts go into the same list as log lines, so a refusal reported either way
        // reaches the caller of gerar.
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

// The value of the first element of that name in the XML after the group `dentro`.
QString ValorXml(const QByteArray &xml, const char *elemento, const char *dentro = "<infNFe")
{
    // The closing '>' makes the match exact: a longer name with the same start is not taken, and
    // an element with attributes is not found.
    const QByteArray abre = QByteArray("<") + elemento + '>';
    // indexOf gives -1 when the group is absent; max turns that into 0, so the search then covers
    // the whole XML.
    const int i = xml.indexOf(abre, std::max(0, int(xml.indexOf(dentro))));
    if (i < 0) return {};
    const int f = xml.indexOf(QByteArray("</") + elemento + '>', i);
    // For <vProd>100.00</vProd> at i = 0 the opening tag takes 7 bytes and f is 13, so 13 - 0 - 7
    // = 6 bytes are copied: 100.00.
    return QString::fromUtf8(xml.mid(i + abre.size(), f - i - abre.size()));
}

} // namespace

EmissorNFeDemo::EmissorNFeDemo()
{
    const QString serie = ValorTexto(SelecionarValor(QStringLiteral("select conf_cert_num_serie from conf where confempparcod = 1"))).trimmed();
    m_senha = QStringLiteral("estrada");
    m_certificados = m_pasta.filePath(QStringLiteral("cert"));
    // With no serial in conf the && stops before any certificate is made, and pronto() stays
    // false.
    m_ok = !serie.isEmpty()
        && QFile::exists(GerarCertificadoA1Teste(m_certificados, m_senha, serie,
                                                 QStringLiteral("ZORVANE DISTRIBUIDORA DEMONSTRACAO LTDA:11222333000181")));
    QDir().mkpath(pastaXml());
    QDir().mkpath(m_pasta.filePath(QStringLiteral("inst")));
    ExecutarComando(QStringLiteral("update conf set conf_dir_arq_xml = :0, confdirinst = :1 where confempparcod = 1"),
                    {pastaXml(), m_pasta.filePath(QStringLiteral("inst"))});
    QSettings ini(arquivoIni(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("WebService/Ambiente"), QStringLiteral("1"));
    // Writes the setting to disk now, since the NF-e layer is given only the path of this file.
    ini.sync();
    DefinirPastaPrograma(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin")));
}

EmissorNFeDemo::~EmissorNFeDemo() { DefinirPastaPrograma(QString()); }

QString EmissorNFeDemo::schema()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin/Schemas/nfe_v4.00.xsd"));
}

QByteArray EmissorNFeDemo::gerar(int nfcod, QString *erro)
{
    // Declared before dm so that it is destroyed after it: dm is given its address.
    ObservadorEstrada obs;
    TDMNFe dm(arquivoIni(), &obs);
    dm.DefinirArmazemCertificados(TArmazemCertificados(m_certificados, SenhaPar(m_senha)));
    // The left joins keep the invoice even when it has no cli or nfe row, and coalesce then falls
    // back to the par data. Company 1, partner 25, number 310, series 1 give nfchave 1253101 and
    // nfnum 310-1.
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
    // An XML is returned only when exactly one note came out; erro is written only on failure and
    // may be null.
    if (!ok || dm.notas().size() != 1) {
        if (erro) *erro = obs.textos.join(QLatin1Char('\n'));
        return {};
    }
    return dm.notas().first().xml;
}

// Checks one invoice's NF-e: built, signed, valid against the official schema, its total the
// items' total.
void ConferirNFeDemo(EmissorNFeDemo &emissor, int nfcod)
{
    SCOPED_TRACE(QStringLiteral("nota %1").arg(nfcod).toStdString());
    QString erro;
    const QByteArray xml = emissor.gerar(nfcod, &erro);
    // A fatal assertion leaves only this function; the calling test goes on unless it checks for
    // the failure itself.
    ASSERT_FALSE(xml.isEmpty()) << erro.toStdString();
    const QStringList erros = TValidadorXML::Validar(xml, EmissorNFeDemo::schema());
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    QString assinatura;
    EXPECT_TRUE(TAssinadorXML::Verificar(xml, QStringLiteral("infNFe"), &assinatura)) << assinatura.toStdString();
    const Decimal itens = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(nfivl), 0) from nfi where nfinfcod = :0"), nfcod));
    // Each item has its own vProd, so the search starts at the totals group; starting at infNFe
    // would find the first item's value.
    EXPECT_EQ(ValorXml(xml, "vProd", "<ICMSTot>"), itens.paraTexto(2));
}
