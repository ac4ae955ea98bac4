/*
 * Gathers the settings of an NF-e run from the company's conf and par rows and the INI file, and
 * turns the INI's numbers into the layout's codes. LerININFe reads the raw values, the DoINI
 * functions shift them by one and give 0 for an unknown one, and ResolverPastaNFe makes the XML
 * and PDF folders absolute. Configurar and ConfigurarBalcaoNFe share these helpers; on a 0 the
 * first throws, while the second warns and keeps the value it was given. Both fill a local copy,
 * so an exception leaves the settings in force untouched.
 */
#include "edocs/nfe/ConfiguracaoNFe.h"

#include "framework/core/Excecao.h"
#include "framework/data/AtualizacaoSQL.h"
#include "framework/data/Campo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSettings>
#include <QStandardPaths>

namespace {

// A missing key and a blank value both count as 0, so "DANFE/Orientacao=" behaves like no line at
// all. Text such as "1a" or "2.5" fails toInt and raises with the text read.
int inteiroDoIni(QSettings &ini, const char *chave)
{
    const QString texto = ini.value(QString::fromLatin1(chave), QStringLiteral("0")).toString().trimmed();
    bool ok = false;
    const int v = (texto.isEmpty() ? QStringLiteral("0") : texto).toInt(&ok);
    if (!ok) throw Excecao(QStringLiteral("'%1' não é um valor inteiro válido.").arg(texto));
    return v;
}

const QStringList &colunasConfNFe()
{
    static const QStringList c = {QStringLiteral("confempparcod"),     QStringLiteral("conf_dir_arq_xml"),
                                  QStringLiteral("conf_dir_arq_pdf"),  QStringLiteral("conf_cert_num_serie"),
                                  QStringLiteral("conf_nfe_uf"),       QStringLiteral("conf_arq_logo"),
                                  QStringLiteral("conf_grava_xml_bd"), QStringLiteral("confdirinst")};
    return c;
}

// value(i) past the end of the list yields an invalid QVariant, whose text is empty, so a result
// without these entries leaves site and email blank instead of failing.
void lerSiteEmail(int empresa, TConfiguracaoNFe &c)
{
    const QVariantList v = SelecionarValor(QStringLiteral("select parwww,paremail from par where parcod =:0"), empresa).toList();
    c.site = v.value(0).toString();
    c.email = v.value(1).toString();
}

} // namespace

// completeBaseName drops just the last suffix: a program called "app.v2.exe" uses "app.v2.ini".
QString ArquivoININFe()
{
    const QString nome = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return QDir(PastaPrograma()).filePath((nome.isEmpty() ? QStringLiteral("zorvane") : nome) + QStringLiteral(".ini"));
}

bool GarantirININFeDemonstracao(const QString &arquivo)
{
    if (arquivo.isEmpty() || QFileInfo::exists(arquivo)) return false;
    QSettings ini(arquivo, QSettings::IniFormat);
    ini.setValue(QStringLiteral("WebService/Ambiente"), 1);
    // Writes the file out now; without it the existence test below could run before QSettings has
    // saved anything.
    ini.sync();
    return ini.status() == QSettings::NoError && QFileInfo::exists(arquivo);
}

TParametrosININFe LerININFe(const QString &arquivo)
{
    TParametrosININFe p;
    // QSettings would accept a missing file too; returning early gives the struct's defaults,
    // which the DoINI functions turn into code 1 for emission, environment and printing.
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo)) return p;
    QSettings ini(arquivo, QSettings::IniFormat);
    p.formaEmissao = inteiroDoIni(ini, "DANFE/FormaEmissao");
    p.orientacao = inteiroDoIni(ini, "DANFE/Orientacao");
    p.numCopias = ini.value(QStringLiteral("DANFE/num_copias")).toString();
    p.ambiente = inteiroDoIni(ini, "WebService/Ambiente");
    return p;
}

// A blank folder stays blank instead of becoming the data folder itself, so that callers such as
// GerarNFe can still tell that none was configured.
QString ResolverPastaNFe(const QString &pasta)
{
    const QString p = pasta.trimmed();
    if (p.isEmpty() || QDir::isAbsolutePath(p)) return p;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(p);
}

QString PastaSchemasNFe() { return QDir(PastaPrograma()).filePath(QStringLiteral("Schemas")); }

// 0 gives 1 and 8 gives 9, while -1 and 9 fall outside 1 to 9 and give 0. Zero is free to mean
// "unknown" because the valid results start at 1.
int TipoEmissaoDoINI(int formaEmissao)
{
    const int c = formaEmissao + 1;
    return c >= 1 && c <= 9 ? c : 0;
}
int AmbienteDoINI(int ambiente) { return ambiente == 0 || ambiente == 1 ? ambiente + 1 : 0; }
int TipoImpressaoDoINI(int orientacao) { return orientacao == 0 || orientacao == 1 ? orientacao + 1 : 0; }

TDMConfig::TDMConfig()
{
    QConf.definirSQL(QStringLiteral("select  confempparcod,conf_dir_arq_xml,conf_dir_arq_pdf\n"
                                    ",conf_cert_num_serie,conf_nfe_uf,conf_arq_logo\n"
                                    ",conf_grava_xml_bd,confdirinst\n"
                                    "from conf\n"
                                    "where confempparcod = :0"));
    QConf.atualizacao() = AtualizacaoTabela(QStringLiteral("conf"), {QStringLiteral("confempparcod")}, colunasConfNFe());
    // A row inserted through QConf gets the current company as its key, the same column the select
    // filters by and the update statements use to find the row.
    QConf.aoNovoRegistro = [](TDataSet &ds) { ds.campo(QStringLiteral("confempparcod")).definirValor(EmpresaAtual); };
}

void TDMConfig::AbrirConfiguracao(int empresa)
{
    // Closed before the parameter changes, so that a second call reads the row of the new company
    // instead of staying on the one already open.
    QConf.fechar();
    QConf.definirParametro(0, empresa);
    QConf.abrir();
}

// config is kept as a plain pointer and not deleted here, so it has to outlive the calls to
// Configurar.
TDMAcbrNFE::TDMAcbrNFE(TDMConfig *config, QString arquivoIni) : m_config(config), m_ini(arquivoIni.isEmpty() ? ArquivoININFe() : arquivoIni) {}

// The first unknown code ends the call, checked in the order emission, environment, printing.
// Fields not set here, such as copias and layoutDanfe, end with the struct's defaults, since c
// starts fresh and replaces m_cfg whole.
void TDMAcbrNFE::Configurar()
{
    const TParametrosININFe ini = LerININFe(m_ini);
    m_config->AbrirConfiguracao(EmpresaAtual);
    const TDataSet &q = m_config->QConf;
    TConfiguracaoNFe c;
    c.empresa = EmpresaAtual;
    c.serieCertificado = q.campo(QStringLiteral("conf_cert_num_serie")).texto().trimmed();
    c.tpEmis = TipoEmissaoDoINI(ini.formaEmissao);
    if (!c.tpEmis) throw Excecao(QString::fromUtf8(MsgFormaEmissaoInvalida));
    c.pastaXml = ResolverPastaNFe(q.campo(QStringLiteral("conf_dir_arq_xml")).texto());
    c.pastaSchemas = PastaSchemasNFe();
    c.uf = q.campo(QStringLiteral("conf_nfe_uf")).texto().trimmed();
    c.ambiente = ini.ambiente;
    c.tpAmb = AmbienteDoINI(ini.ambiente);
    if (!c.tpAmb) throw Excecao(QString::fromUtf8(MsgAmbienteInvalido));
    lerSiteEmail(EmpresaAtual, c);
    c.pastaPdf = ResolverPastaNFe(q.campo(QStringLiteral("conf_dir_arq_pdf")).texto());
    c.logo = q.campo(QStringLiteral("conf_arq_logo")).texto();
    c.tpImp = TipoImpressaoDoINI(ini.orientacao);
    if (!c.tpImp) throw Excecao(QString::fromUtf8(MsgImpressaoInvalida));
    c.gravaXmlBD = q.campo(QStringLiteral("conf_grava_xml_bd")).texto().trimmed() == QLatin1String("S");
    c.pastaInstalacao = q.campo(QStringLiteral("confdirinst")).texto();
    m_cfg = c;
}

TConfiguracaoNFe ConfigurarBalcaoNFe(int empresa, const QString &arquivoIni, const std::function<void(const QString &)> &aviso,
                                     const TConfiguracaoNFe &anterior)
{
    // only the columns the runs use: the e-mail password stays in the database
    auto q = AbrirConsulta(QStringLiteral("select conf_dir_arq_xml, conf_dir_arq_pdf, conf_cert_num_serie, conf_arq_logo, conf_nfe_uf, "
                                          "conf_danfe_lay, conf_nfe_ordem_default, confdirinst, conf_nfe_cof_ref_prod, conf_grava_xml_bd, "
                                          "conf_mostra_desc_itens_nfe from conf where confempparcod =:0"),
                           empresa);
    // Starting from the previous settings is what lets a missing conf row or an unknown INI code
    // keep the earlier value. The company, site, e-mail, copies and schema folder are replaced in
    // either case.
    TConfiguracaoNFe c = anterior;
    c.empresa = empresa;
    if (!q->vazia()) {
        c.uf = q->texto(QStringLiteral("conf_nfe_uf")).trimmed();
        c.pastaXml = ResolverPastaNFe(q->texto(QStringLiteral("conf_dir_arq_xml")));
        c.pastaPdf = ResolverPastaNFe(q->texto(QStringLiteral("conf_dir_arq_pdf")));
        c.serieCertificado = q->texto(QStringLiteral("conf_cert_num_serie")).trimmed();
        c.logo = q->texto(QStringLiteral("conf_arq_logo"));
        c.layoutDanfe = q->inteiro(QStringLiteral("conf_danfe_lay"));
        c.ordemItens = q->inteiro(QStringLiteral("conf_nfe_ordem_default"));
        // Stored as it is in the table; GravarXMLNFe resolves a relative path when it builds the
        // archive folders.
        c.pastaInstalacao = q->texto(QStringLiteral("confdirinst"));
        c.codigoProduto = q->inteiro(QStringLiteral("conf_nfe_cof_ref_prod"));
        c.gravaXmlBD = q->texto(QStringLiteral("conf_grava_xml_bd")).trimmed() == QLatin1String("S");
        c.mostraDescontoItens = q->texto(QStringLiteral("conf_mostra_desc_itens_nfe")).trimmed() == QLatin1String("S");
    }
    c.textoEmail = ValorTexto(SelecionarValor(QStringLiteral("select conf_email_text from conf where confempparcod =:0"), empresa));
    // Unknown codes lead to a warning, but text that is not a whole number still raises here, as
    // in the strict variant.
    const TParametrosININFe ini = LerININFe(arquivoIni);
    lerSiteEmail(empresa, c);
    bool ok = false;
    const int copias = ini.numCopias.trimmed().toInt(&ok);
    // "3" gives 3 copies; an empty, non-numeric, zero or negative value gives 1.
    c.copias = ok && copias > 0 ? copias : 1;
    // A result of 0 takes the else branch: orientacao 1 sets tpImp to 2, whereas orientacao 5
    // warns and leaves the tpImp that came in anterior.
    if (const int tpImp = TipoImpressaoDoINI(ini.orientacao)) c.tpImp = tpImp;
    else aviso(QString::fromUtf8(MsgImpressaoInvalida));
    if (const int tpEmis = TipoEmissaoDoINI(ini.formaEmissao)) c.tpEmis = tpEmis;
    else aviso(QString::fromUtf8(MsgFormaEmissaoInvalida));
    c.ambiente = ini.ambiente;
    if (const int tpAmb = AmbienteDoINI(ini.ambiente)) c.tpAmb = tpAmb;
    else aviso(QString::fromUtf8(MsgAmbienteInvalido));
    c.pastaSchemas = PastaSchemasNFe();
    return c;
}
