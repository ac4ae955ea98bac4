/*
 * Binds the confcte table to an editable dataset and builds the settings of a run from it.
 * ConfigurarCTe opens the row through a TDMConfCTe of its own, which ends with the call, and hands
 * back plain values. PastaMensalCTe only joins a path and creates no folder.
 */
#include "edocs/cte/ConfiguracaoCTe.h"

#include "edocs/nfe/ConfiguracaoNFe.h"
#include "framework/core/Excecao.h"
#include "framework/data/CamposObrigatorios.h"
#include "framework/session/Sessao.h"

#include <QDir>

TDMConfCTe::TDMConfCTe()
{
    QConfCTe.definirSQL(QStringLiteral("select  confcteempparcod, confcte_dir_arq_xml, confcte_dir_arq_pdf, confcte_cert_num_serie,"
                                       " confcte_nfe_uf, confcte_ambiente, confcte_dir_schemas from confcte where confcteempparcod = :0"));
    QConfCTe.atualizacao() = AtualizacaoTabela(
        QStringLiteral("confcte"), {QStringLiteral("confcteempparcod")},
        QStringLiteral("confcteempparcod confcte_dir_arq_xml confcte_dir_arq_pdf confcte_cert_num_serie confcte_nfe_uf confcte_ambiente "
                       "confcte_dir_schemas")
            .split(u' '));
    // Runs when a row is created, so the key is EmpresaAtual at that moment, not the company last
    // given to AbrirConfiguracao.
    QConfCTe.aoNovoRegistro = [](TDataSet &ds) { ds.campo(QStringLiteral("confcteempparcod")).definirValor(EmpresaAtual); };
}

void TDMConfCTe::AbrirConfiguracao(int empresa)
{
    // Closing first makes a repeated call run the query again with the new parameter.
    QConfCTe.fechar();
    QConfCTe.definirParametro(0, empresa);
    QConfCTe.abrir();
}

TConfiguracaoCTe ConfigurarCTe(int empresa)
{
    TDMConfCTe dm;
    dm.AbrirConfiguracao(empresa);
    if (dm.QConfCTe.vazio()) throw Excecao(QString::fromUtf8(MsgSemConfiguracaoCTe));
    const TDataSet &q = dm.QConfCTe;
    TConfiguracaoCTe c;
    c.empresa = empresa;
    c.pastaXml = ResolverPastaNFe(q.campo(QStringLiteral("confcte_dir_arq_xml")).texto());
    // The schema folder is the one PastaSchemasNFe gives, not the row's confcte_dir_schemas.
    c.pastaSchemas = PastaSchemasNFe();
    c.serieCertificado = q.campo(QStringLiteral("confcte_cert_num_serie")).texto().trimmed();
    c.uf = q.campo(QStringLiteral("confcte_nfe_uf")).texto().trimmed();
    // Trimmed before the comparison, so " 1 " passes while a blank or "01" raises.
    const QString ambiente = q.campo(QStringLiteral("confcte_ambiente")).texto().trimmed();
    if (ambiente == QLatin1String("1")) c.tpAmb = 1;
    else if (ambiente == QLatin1String("2")) c.tpAmb = 2;
    else
        throw Excecao(QStringLiteral("Não foi possível obter o tipo de ambiente com o valor: ") + ambiente +
                      QStringLiteral("\r\nValores Aceitos: \r\n1 - Produção \r\n2 - Homologação "));
    return c;
}

QString PastaMensalCTe(const QString &pastaXml, const QDate &emissao)
{
    return QDir(pastaXml).filePath(emissao.toString(QStringLiteral("yyyyMM")));
}
