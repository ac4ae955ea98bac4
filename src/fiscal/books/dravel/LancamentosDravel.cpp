#include "fiscal/books/dravel/LancamentosDravel.h"

#include "fiscal/books/LeituraFiscal.h"
#include "fiscal/books/lfpd/GeracaoLFPD.h"
#include "fiscal/books/lfpd/RegistrosLFPD.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/CursorConsulta.h"
#include "framework/db/FiltroSQL.h"
#include "framework/output/SaidaTexto.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <initializer_list>
#include <utility>

QString ArquivoLancamentosDravel(const QString &pasta, const QDate &de, const QDate &ate)
{
    return QDir(pasta).filePath(QStringLiteral("Exportacao_") + DataLFPD(de) + u'_' + DataLFPD(ate) + QStringLiteral(".txt"));
}

int EmpresaDigitadaDravel(const QString &texto)
{
    static const QRegularExpression inteiro(QStringLiteral("^\\d{1,9}$"));
    const QString t = texto.trimmed();
    return inteiro.match(t).hasMatch() ? t.toInt() : 0;
}

QString MensagemLancamentosExportados(const QString &pasta)
{
    return QStringLiteral("Arquivo exportado com sucesso em: ") + pasta;
}

QString ObservacaoDravel(const QString &texto)
{
    // most notes hold no line break: shared as they are
    if (!texto.contains(u'\r') && !texto.contains(u'\n')) return texto;
    static const QRegularExpression quebras(QStringLiteral("[\\r\\n]+"));
    return QString(texto).replace(quebras, QStringLiteral(" "));
}

namespace {

// The party's accounting and history codes: from its supplier row when it has one, else from
// its customer row (aliases f and c, or the given ones).
QString ContaParceiro(const QString &f = QStringLiteral("f"), const QString &c = QStringLiteral("c"))
{
    return QStringLiteral("case when ") + f + QStringLiteral(".forparcod is not null then ") + f + QStringLiteral(".forcodcont else ") + c
           + QStringLiteral(".clicodcont end");
}
QString HistoricoParceiro(const QString &f = QStringLiteral("f"), const QString &c = QStringLiteral("c"))
{
    return QStringLiteral("case when ") + f + QStringLiteral(".forparcod is not null then ") + f + QStringLiteral(".forcodhistcont else ") + c
           + QStringLiteral(".clicodhistcont end");
}
QString JuntarParceiro(const QString &coluna, const QString &f = QStringLiteral("f"), const QString &c = QStringLiteral("c"))
{
    return QStringLiteral(" left join cli ") + c + QStringLiteral(" on ") + c + QStringLiteral(".cliparcod = ") + coluna + QStringLiteral(" left join forn ")
           + f + QStringLiteral(" on ") + f + QStringLiteral(".forparcod = ") + coluna + u' ';
}

// The open titles of the period (alias t), of the typed company or of every company.
QString FiltroTitulos(QVariantList &v, const TParametrosLancamentosDravel &p)
{
    // one placeholder a statement: the values bind in the order their placeholders appear
    QString sql = QStringLiteral(" where t.cprsta = 'A' and t.cprdemi >= ") + ParametroSQL(v, p.de);
    sql += QStringLiteral(" and t.cprdemi < ") + ParametroSQL(v, p.ate.addDays(1));
    if (p.empresa != 0) sql += QStringLiteral(" and t.cprempparcod = ") + ParametroSQL(v, p.empresa);
    else if (!p.todasEmpresas)
        sql += QStringLiteral(" and t.cprempparcod in (select usuemp.usuempempparcod from usuemp where usuemp.usuempfunparcod = ")
               + ParametroSQL(v, p.usuario) + u')';
    return sql;
}

enum { lancTEmp, lancTCod, lancTParceiro, lancTTotal, lancTDebito, lancTCredito, lancTHistorico, lancTComplemento, lancTData, lancTValor, lancTObs };

QString SqlTitulos(QVariantList &v, const TParametrosLancamentosDravel &p)
{
    return QStringLiteral("select t.cprempparcod, t.cprcod, t.cprparcod, count(*) over (), ct.conta_conta_contabil, ") + ContaParceiro()
           + QStringLiteral(", coalesce(") + HistoricoParceiro()
           + QStringLiteral(", 0), 'NFe: ' || t.cprdocnum || ' Conta:' || ct.conta_descricao, cast(t.cprdlan as date), t.cprvt, t.cprobs "
                            "from cpr t join conta ct on ct.conta_id = t.cpr_conta_id")
           + JuntarParceiro(QStringLiteral("t.cprparcod")) + FiltroTitulos(v, p) + QStringLiteral(" order by t.cprcod, t.cprempparcod");
}

enum { lancBEmp, lancBCod, lancBDoc, lancBBaixa, lancBConta, lancBHistorico, lancBComplemento, lancBData, lancBValor, lancBObs,
       lancXCaixa, lancXCentro, lancXLocal, lancXParceiro, lancXConta, lancXHistorico, lancXComplemento, lancXData, lancXValor, lancXObs };

// The documents that settled each title (one row a document, in the order of their codes) with
// the document itself when it is settled and its first cash row of a box with an accounting
// account. Both are looked up in the title's own company, so the export of every company finds
// them too. The document's account description falls back on the first of its titles with an
// account, and the cash row's party is its document's first title's, else the document's
// debtor, else the movement's own when it settles no document of the company. The first cash
// row and the first title are each one index lookup per document (cxmv_documento_ordem,
// cde_documento_titulo), taken only when the line needs them: the first title for a written
// cash row or a document without an account of its own, the next title with an account only
// when the first has none.
QString SqlBaixas(QVariantList &v, const TParametrosLancamentosDravel &p)
{
    const QString parceiroCaixa = QStringLiteral("case when o.doccod is null then m.cxmvparcod else coalesce(pt.parceiro, o.docdevparcod) end");
    const QString titulosDoDocumento = QStringLiteral("from cde join cpr t on t.cprcod = cde.cdecprpgcprcod and t.cprempparcod = cde.cdecprpgcprempparcod ");
    return QStringLiteral("with d as (select distinct cde.cdecprpgcprempparcod, cde.cdecprpgcprcod, cde.cdedoccod from cpr t "
                          "join cde on cde.cdecprpgcprcod = t.cprcod and cde.cdecprpgcprempparcod = t.cprempparcod")
           + FiltroTitulos(v, p)
           + QStringLiteral(") select d.cdecprpgcprempparcod, d.cdecprpgcprcod, d.cdedoccod, case when o.docsta = 'BA' then true end, ")
           + ContaParceiro(QStringLiteral("fb"), QStringLiteral("cb")) + QStringLiteral(", ") + HistoricoParceiro(QStringLiteral("fb"), QStringLiteral("cb"))
           + QStringLiteral(", 'NFe: ' || coalesce(nullif(trim(o.doc_notafiscal), ''), o.docnum) || ' Conta:' || "
                            "coalesce(cd.conta_descricao, case when pt.conta_id is not null then pt.conta_descricao else pc.conta_descricao end), "
                            "cast(o.docdemi as date), o.docv + coalesce(o.docjurosb, 0) - coalesce(o.docdescb, 0), o.docobs, "
                            "case when m.cxmvdoccod is not null then true end, '', '', '', m.conta, ")
           + HistoricoParceiro()
           + QStringLiteral(", 'NFe: ' || coalesce(nullif(trim(m.cxmvnumdoc), ''), o.docnum) || ' Conta:' || cm.conta_descricao, "
                            "m.cxmv_d_conc, m.cxmvv, m.cxmvobs from d "
                            "left join doc o on o.doccod = d.cdedoccod and o.docempparcod = d.cdecprpgcprempparcod "
                            "left join conta cd on cd.conta_id = o.doc_conta_id")
           + JuntarParceiro(QStringLiteral("case when o.docsta = 'BA' then o.docdevparcod end"), QStringLiteral("fb"), QStringLiteral("cb"))
           + QStringLiteral("left join lateral (select m.cxmvdoccod, m.cxmvparcod, m.cxmvnumdoc, m.cxmv_conta_id, m.cxmv_d_conc, m.cxmvv, m.cxmvobs, "
                            "nullif(trim(cx.cx_conta_contabil), '') as conta from cxmv m join cx on cx.cxcod = m.cxmvcxcod "
                            "where m.cxmvempparcod = d.cdecprpgcprempparcod and m.cxmvdoccod = d.cdedoccod and m.cxmvsta = 'B' "
                            "and nullif(trim(cx.cx_conta_contabil), '') is not null order by m.cxmvcod limit 1) m on true "
                            "left join conta cm on cm.conta_id = m.cxmv_conta_id "
                            "left join lateral (select t.cprparcod as parceiro, ct.conta_id, ct.conta_descricao ")
           + titulosDoDocumento
           + QStringLiteral("left join conta ct on ct.conta_id = t.cpr_conta_id where (m.cxmvdoccod is not null or cd.conta_descricao is null) "
                            "and cde.cdedoccod = o.doccod order by cde.cdecprpgcprcod limit 1) pt on true "
                            "left join lateral (select ct.conta_descricao ")
           + titulosDoDocumento
           + QStringLiteral("join conta ct on ct.conta_id = t.cpr_conta_id where pt.conta_id is null and cd.conta_descricao is null "
                            "and cde.cdedoccod = o.doccod order by cde.cdecprpgcprcod limit 1) pc on true")
           + JuntarParceiro(parceiroCaixa)
           + QStringLiteral("order by d.cdecprpgcprcod, d.cdecprpgcprempparcod, d.cdedoccod");
}

QString TextoLanc(const TCursorConsulta &c, int i) { return ValorTexto(c.valor(i)).trimmed(); }
// "ddMMyy", written digit by digit (the day's own format routine reads its pattern each call)
QString DataLanc(const TCursorConsulta &c, int i)
{
    const QVariant v = c.valor(i);
    const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    if (!d.isValid()) return QString();
    const int ano = ((d.year() % 100) + 100) % 100;
    const char16_t digitos[6] = {char16_t(u'0' + d.day() / 10), char16_t(u'0' + d.day() % 10),   char16_t(u'0' + d.month() / 10),
                                 char16_t(u'0' + d.month() % 10), char16_t(u'0' + ano / 10), char16_t(u'0' + ano % 10)};
    return QString(reinterpret_cast<const QChar *>(digitos), 6);
}
QString ValorLanc(const TCursorConsulta &c, int i) { return ValorLFPD(ValorDecimal(c.valor(i)), 2); }
QString ObsLanc(const TCursorConsulta &c, int i) { return ObservacaoDravel(ValorTexto(c.valor(i))); }

class TArquivoLancamentos {
public:
    explicit TArquivoLancamentos(const QString &nome) : m_arquivo(nome)
    {
        if (!m_arquivo.open(QIODevice::WriteOnly))
            throw Excecao(QStringLiteral("Não foi possível criar o arquivo ") + nome + QStringLiteral(": ") + m_arquivo.errorString());
        m_linha.reserve(512);
        m_bytes.reserve(kLoteBytes + 4096);
    }
    // Fields 1 to 13; the 14th is the line's number. The line is the LFPD writer's
    // (LinhaLFPD): "|" after each field, separators inside a field made blanks, CP-1252. Lines
    // gather in one buffer written a batch at a time.
    void gravar(std::initializer_list<QString> campos)
    {
        m_linha.resize(0);
        m_linha += u'|';
        for (const QString &c : campos) AcrescentarCampoLFPD(m_linha, c);
        AcrescentarCampoLFPD(m_linha, QString::number(++m_linhas));
        m_linha += QStringLiteral("\r\n");
        m_bytes += CodificarCP1252(m_linha);
        if (m_bytes.size() >= kLoteBytes) descarregar();
    }
    void confirmar()
    {
        descarregar();
        if (!m_arquivo.commit()) throw Excecao(QStringLiteral("Não foi possível gravar o arquivo ") + m_arquivo.fileName() + QStringLiteral(": ") + m_arquivo.errorString());
    }
    int linhas() const { return m_linhas; }

private:
    static constexpr qsizetype kLoteBytes = 64 * 1024;
    void descarregar()
    {
        if (m_bytes.isEmpty()) return;
        if (m_arquivo.write(m_bytes) != m_bytes.size()) throw Excecao(m_arquivo.errorString());
        m_bytes.resize(0);
    }
    QSaveFile m_arquivo;
    QString m_linha;
    QByteArray m_bytes;
    int m_linhas = 0;
};

const QString kNao = QStringLiteral("N");

} // namespace

TResultadoLancamentosDravel ExportarLancamentosDravel(const TParametrosLancamentosDravel &p)
{
    if (!p.de.isValid() || !p.ate.isValid()) throw Excecao(QStringLiteral("Informe as datas da exportação."));
    TBancoDados *banco = p.banco ? p.banco : TControleTransacao::ObterDatabase();
    if (!banco) throw Excecao(QStringLiteral("Sem conexão com o banco de dados."));
    const QString pasta = p.pasta;
    if (pasta.trimmed().isEmpty() || !QFileInfo(pasta).isDir()) throw Excecao(MensagemLocalLFPD());

    TResultadoLancamentosDravel r;
    r.arquivo = ArquivoLancamentosDravel(pasta, p.de, p.ate);
    // titles, settlements and cash rows in one snapshot
    TLeituraFiscal leitura(banco, QStringLiteral("o arquivo de exportação"));
    // the settlements' sort and hashes of a month of titles in memory, for this read only
    TConsulta(QStringLiteral("set local work_mem = '32MB'"), banco).executar();
    QVariantList vt, vb;
    const QString sqlTitulos = SqlTitulos(vt, p);
    const QString sqlBaixas = SqlBaixas(vb, p);
    TCursorConsulta titulos(sqlTitulos, QVariant(vt), 1000, banco);
    titulos.abrir();
    if (!titulos.proximo()) return r;
    TCursorConsulta baixas(sqlBaixas, QVariant(vb), 1000, banco);
    baixas.abrir();
    bool haBaixa = baixas.proximo();
    // the title and company of the settlement row the cursor stands on
    int bCod = haBaixa ? ValorInteiro(baixas.valor(lancBCod)) : 0, bEmp = haBaixa ? ValorInteiro(baixas.valor(lancBEmp)) : 0;

    const int total = ValorInteiro(titulos.valor(lancTTotal));
    if (p.inicioProgresso) p.inicioProgresso(total);
    QStringList semDebito, semCredito;
    TArquivoLancamentos arquivo(r.arquivo);
    int feitos = 0;
    do {
        const int emp = ValorInteiro(titulos.valor(lancTEmp));
        const int cod = ValorInteiro(titulos.valor(lancTCod));
        const QString parceiro = ValorTexto(titulos.valor(lancTParceiro));
        const QString debito = TextoLanc(titulos, lancTDebito), credito = TextoLanc(titulos, lancTCredito);
        if (debito.isEmpty()) semDebito << parceiro;
        if (credito.isEmpty()) semCredito << parceiro;
        arquivo.gravar({QString(), QString(), QString(), debito, credito, TextoLanc(titulos, lancTHistorico), kNao, kNao,
                        ValorTexto(titulos.valor(lancTComplemento)), DataLanc(titulos, lancTData), ValorLanc(titulos, lancTValor), ObsLanc(titulos, lancTObs), kNao});
        // the title's documents: both cursors run in the same order
        while (haBaixa && std::pair(bCod, bEmp) < std::pair(cod, emp)) {
            haBaixa = baixas.proximo();
            if (haBaixa) bCod = ValorInteiro(baixas.valor(lancBCod)), bEmp = ValorInteiro(baixas.valor(lancBEmp));
        }
        while (haBaixa && bCod == cod && bEmp == emp) {
            if (!baixas.valor(lancBBaixa).isNull())
                arquivo.gravar({QString(), QString(), QString(), TextoLanc(baixas, lancBConta), QString(), TextoLanc(baixas, lancBHistorico), kNao, kNao,
                                ValorTexto(baixas.valor(lancBComplemento)), DataLanc(baixas, lancBData), ValorLanc(baixas, lancBValor), ObsLanc(baixas, lancBObs), kNao});
            if (!baixas.valor(lancXCaixa).isNull())
                arquivo.gravar({ValorTexto(baixas.valor(lancXCentro)), ValorTexto(baixas.valor(lancXLocal)), ValorTexto(baixas.valor(lancXParceiro)),
                                QString(), TextoLanc(baixas, lancXConta), TextoLanc(baixas, lancXHistorico), kNao, kNao, ValorTexto(baixas.valor(lancXComplemento)),
                                DataLanc(baixas, lancXData), ValorLanc(baixas, lancXValor), ObsLanc(baixas, lancXObs), kNao});
            haBaixa = baixas.proximo();
            if (haBaixa) bCod = ValorInteiro(baixas.valor(lancBCod)), bEmp = ValorInteiro(baixas.valor(lancBEmp));
        }
        if (p.progresso) p.progresso(++feitos);
    } while (titulos.proximo());
    baixas.fechar();
    titulos.fechar();
    leitura.encerrar();

    if (p.validacao) {
        p.validacao(QStringLiteral("** Validação"));
        p.validacao(QString());
        p.validacao(QStringLiteral("** Conta Debito"));
        for (const QString &par : semDebito) p.validacao(QStringLiteral("*** Parceiro ") + par + QStringLiteral(" sem conta de débito cadastrada"));
        p.validacao(QString());
        p.validacao(QStringLiteral("** Conta Credito"));
        for (const QString &par : semCredito) p.validacao(QStringLiteral("*** Parceiro ") + par + QStringLiteral(" sem conta de credito cadastrada"));
        p.validacao(QString());
        p.validacao(QStringLiteral("** Fim das validações"));
    }
    arquivo.confirmar();
    r.linhas = arquivo.linhas();
    r.gerado = true;
    return r;
}
