#include "books/dravel/LancamentosDravel.h"

#include "books/LeituraFiscal.h"
#include "books/lfpd/GeracaoLFPD.h"
#include "books/lfpd/RegistrosLFPD.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/CursorParalelo.h"
#include "framework/db/CursorServidor.h"
#include "framework/db/FiltroSQL.h"
#include "framework/output/SaidaTexto.h"
#include "framework/output/ArquivoGerado.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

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

// The documents that settled each title (one row a document) with the document itself when it
// is settled and its first cash row of a box with an accounting account. Both are looked up in
// the title's own company, so the export of every company finds them too. The document's
// account description falls back on the first of its titles with an account, and the cash
// row's party is its document's first title's, else the document's debtor, else the movement's
// own when it settles no document of the company.
// Each document costs two ordered index lookups, taken only when the line needs them: its first
// cash row (cxmv_documento_ordem, among the boxes with an account, listed once) and the code of
// its first title (cde_documento_titulo, read from the index alone). That first title is most
// often the row's own, whose party and account the row already carries: another one is read
// from the titles inside a "case", so the row's own costs no further node, and the next title
// with an account only when the line's description needs it.
// The title–document pairs are put in the order of the titles while they are narrow (their
// DISTINCT sorts them so); the lookups and joins after them keep that order in practice (they
// run for each pair in turn, or the pairs probe their hashes), though the statement does not
// promise it: the writer checks it. A sort of the whole rows at the end cost the server more
// than the file's own work and kept the first row back until the last; an ORDER BY of the
// fenced rows made the planner look each document up by its key instead of hashing them, 15 %
// more for the statement.
QString SqlBaixas(QVariantList &v, const TParametrosLancamentosDravel &p)
{
    const QString titulosDoDocumento = QStringLiteral("from cde join cpr t on t.cprcod = cde.cdecprpgcprcod and t.cprempparcod = cde.cdecprpgcprempparcod ");
    const QString filtro = FiltroTitulos(v, p);
    // the document's first title's column when that title is not the row's own
    const QString proprio = QStringLiteral("p1.cdecprpgcprcod = d.cprcod and p1.cdecprpgcprempparcod = d.cprempparcod");
    // in the order of the titles (the company is one when it was typed)
    const QString ordem = QStringLiteral(" order by t.cprcod, ") + (p.empresa != 0 ? QString() : QStringLiteral("t.cprempparcod, ")) + QStringLiteral("cde.cdedoccod");
    const auto primeiroTitulo = [&](const QString &coluna, const QString &propria, const QString &nome) {
        return QStringLiteral("case when ") + proprio + QStringLiteral(" then ") + propria + QStringLiteral(" when p1.cdecprpgcprcod is not null then (select ")
               + coluna + u' ' + titulosDoDocumento
               + QStringLiteral("left join conta ct on ct.conta_id = t.cpr_conta_id where cde.cdedoccod = o.doccod order by cde.cdecprpgcprcod limit 1) end as ")
               + nome;
    };
    // The rows that need a document's own lookups (its cash row, its first title) are gathered
    // first, fenced by "offset 0"; the small registers (boxes, accounts, parties) are then
    // joined once to the whole, not read again inside each document's lookups.
    const QString baixas =
        QStringLiteral("with d as (select distinct t.cprempparcod, t.cprcod, cde.cdedoccod, t.cprparcod, ct.conta_id, ct.conta_descricao from cpr t "
                       "join cde on cde.cdecprpgcprcod = t.cprcod and cde.cdecprpgcprempparcod = t.cprempparcod "
                       "left join conta ct on ct.conta_id = t.cpr_conta_id")
        + filtro + ordem
        + QStringLiteral(") select d.cprempparcod, d.cprcod, d.cdedoccod, o.doccod, o.docsta, o.docdevparcod, o.doc_notafiscal, o.docnum, o.docdemi, "
                         "o.docv, o.docjurosb, o.docdescb, o.docobs, cd.conta_descricao as doc_conta, m.cxmvdoccod, m.cxmvcxcod, m.cxmvparcod, "
                         "m.cxmvnumdoc, m.cxmv_conta_id, m.cxmv_d_conc, m.cxmvv, m.cxmvobs, ")
        + primeiroTitulo(QStringLiteral("t.cprparcod"), QStringLiteral("d.cprparcod"), QStringLiteral("parceiro")) + QStringLiteral(", ")
        + primeiroTitulo(QStringLiteral("ct.conta_id"), QStringLiteral("d.conta_id"), QStringLiteral("titulo_conta_id")) + QStringLiteral(", ")
        + primeiroTitulo(QStringLiteral("ct.conta_descricao"), QStringLiteral("d.conta_descricao"), QStringLiteral("titulo_conta"))
        + QStringLiteral(" from d left join doc o on o.doccod = d.cdedoccod and o.docempparcod = d.cprempparcod "
                         "left join conta cd on cd.conta_id = o.doc_conta_id "
                         "left join lateral (select m.cxmvdoccod, m.cxmvcxcod, m.cxmvparcod, m.cxmvnumdoc, m.cxmv_conta_id, m.cxmv_d_conc, m.cxmvv, "
                         "m.cxmvobs from cxmv m where m.cxmvempparcod = d.cprempparcod and m.cxmvdoccod = d.cdedoccod and m.cxmvsta = 'B' "
                         "and m.cxmvcxcod = any (array(select cx.cxcod from cx where nullif(trim(cx.cx_conta_contabil), '') is not null)) "
                         "order by m.cxmvcod limit 1) m on true "
                         "left join lateral (select p.cdecprpgcprcod, p.cdecprpgcprempparcod from cde p "
                         "where (m.cxmvdoccod is not null or cd.conta_descricao is null) and p.cdedoccod = o.doccod "
                         "order by p.cdecprpgcprcod limit 1) p1 on true offset 0");
    const QString parceiroCaixa = QStringLiteral("case when b.doccod is null then b.cxmvparcod else coalesce(b.parceiro, b.docdevparcod) end");
    // the first of the document's titles with an account, when neither the document nor its
    // first title has one
    const QString outraConta = QStringLiteral("(select ct.conta_descricao ") + titulosDoDocumento
                               + QStringLiteral("join conta ct on ct.conta_id = t.cpr_conta_id where cde.cdedoccod = b.doccod order by cde.cdecprpgcprcod limit 1)");
    return QStringLiteral("select b.cprempparcod, b.cprcod, b.cdedoccod, case when b.docsta = 'BA' then true end, ")
           + ContaParceiro(QStringLiteral("fb"), QStringLiteral("cb")) + QStringLiteral(", ") + HistoricoParceiro(QStringLiteral("fb"), QStringLiteral("cb"))
           + QStringLiteral(", 'NFe: ' || coalesce(nullif(trim(b.doc_notafiscal), ''), b.docnum) || ' Conta:' || "
                            "coalesce(b.doc_conta, case when b.titulo_conta_id is not null then b.titulo_conta when b.doccod is not null then ")
           + outraConta
           + QStringLiteral(" end), cast(b.docdemi as date), b.docv + coalesce(b.docjurosb, 0) - coalesce(b.docdescb, 0), b.docobs, "
                            "case when b.cxmvdoccod is not null then true end, '', '', '', nullif(trim(mx.cx_conta_contabil), ''), ")
           + HistoricoParceiro()
           + QStringLiteral(", 'NFe: ' || coalesce(nullif(trim(b.cxmvnumdoc), ''), b.docnum) || ' Conta:' || cm.conta_descricao, "
                            "b.cxmv_d_conc, b.cxmvv, b.cxmvobs from (")
           + baixas + QStringLiteral(") b")
           + JuntarParceiro(QStringLiteral("case when b.docsta = 'BA' then b.docdevparcod end"), QStringLiteral("fb"), QStringLiteral("cb"))
           + QStringLiteral("left join cx mx on mx.cxcod = b.cxmvcxcod left join conta cm on cm.conta_id = b.cxmv_conta_id")
           + JuntarParceiro(parceiroCaixa);
}

// The cells are appended to the line as bytes, from the server's text: plain ASCII texts,
// ISO dates and amounts of two decimals need no conversion; anything else is read as the typed
// value is (TConsulta::valor), so every byte is the one the text form gives.
bool ByteEspacoLanc(char b) { return b == ' ' || (b >= '\t' && b <= '\r'); }

// A text (or whole-number) field with its blanks trimmed; answers whether anything was left.
template <class Cursor>
bool CampoAparadoLanc(QByteArray &linha, const Cursor &c, int i)
{
    QByteArrayView s = c.texto(i);
    while (!s.isEmpty() && ByteEspacoLanc(s.front())) s = s.sliced(1);
    while (!s.isEmpty() && ByteEspacoLanc(s.back())) s.chop(1);
    // a letter beyond ASCII at an end may be a blank of its own (no-break space)
    if (s.isEmpty() || (static_cast<unsigned char>(s.front()) < 0x80 && static_cast<unsigned char>(s.back()) < 0x80)) {
        AcrescentarCampoLFPD(linha, s);
        return !s.isEmpty();
    }
    const QString t = QString::fromUtf8(c.texto(i)).trimmed();
    linha += CodificarCP1252(CampoLFPD(t));
    linha += '|';
    return !t.isEmpty();
}

// A text (or whole-number) field as it is.
template <class Cursor>
void CampoTextoLanc(QByteArray &linha, const Cursor &c, int i)
{
    AcrescentarCampoLFPD(linha, c.texto(i));
}

// A note: each run of line breaks one blank (ObservacaoDravel).
template <class Cursor>
void CampoObsLanc(QByteArray &linha, const Cursor &c, int i)
{
    const QByteArrayView s = c.texto(i);
    // plain ASCII goes in runs: a "|" made a blank, each run of line breaks one blank
    const char *p = s.data(), *fim = p + s.size(), *trecho = p;
    while (p != fim) {
        const char b = *p;
        if (static_cast<unsigned char>(b) >= 0x80) break;
        if (b == '\r' || b == '\n' || b == '|') {
            linha.append(trecho, p - trecho);
            linha += ' ';
            ++p;
            if (b != '|')
                while (p != fim && (*p == '\r' || *p == '\n')) ++p;
            trecho = p;
            continue;
        }
        ++p;
    }
    linha.append(trecho, p - trecho);
    // the rest from its first letter beyond ASCII, as the text form writes it
    if (p != fim) linha += CodificarCP1252(CampoLFPD(ObservacaoDravel(QString::fromUtf8(p, fim - p))));
    linha += '|';
}

bool DigitosLanc(QByteArrayView s, std::initializer_list<qsizetype> posicoes)
{
    for (qsizetype k : posicoes)
        if (s[k] < '0' || s[k] > '9') return false;
    return true;
}

// A date column as "ddMMyy"
template <class Cursor>
void CampoDataLanc(QByteArray &linha, const Cursor &c, int i)
{
    const QByteArrayView s = c.texto(i);
    if (s.size() == 10 && s[4] == '-' && s[7] == '-' && DigitosLanc(s, {0, 1, 2, 3, 5, 6, 8, 9})) {
        const char d[6] = {s[8], s[9], s[5], s[6], s[2], s[3]};
        linha.append(d, 6);
    } else if (!s.isEmpty()) {
        // another form ("2024-03-05 BC"): read as the typed value is
        const QDate data = QDate::fromString(QString::fromLatin1(s), Qt::ISODate);
        if (data.isValid()) {
            const int ano = ((data.year() % 100) + 100) % 100;
            const char d[6] = {char('0' + data.day() / 10), char('0' + data.day() % 10), char('0' + data.month() / 10),
                               char('0' + data.month() % 10), char('0' + ano / 10), char('0' + ano % 10)};
            linha.append(d, 6);
        }
    }
    linha += '|';
}

// An amount with the decimal comma, two places (ValorLFPD)
template <class Cursor>
void CampoValorLanc(QByteArray &linha, const Cursor &c, int i)
{
    const QByteArrayView s = c.texto(i);
    // the server's "1234.50": the same digits with the comma
    const qsizetype ponto = s.size() - 3;
    bool simples = ponto >= 1 && ponto <= 15 && s[ponto] == '.' && DigitosLanc(s, {ponto + 1, ponto + 2});
    for (qsizetype k = 0; simples && k < ponto; ++k) simples = s[k] >= '0' && s[k] <= '9';
    if (simples) {
        linha.append(s.data(), ponto);
        linha += ',';
        linha.append(s.data() + ponto + 1, 2);
    } else {
        Decimal d;
        if (!s.isEmpty() && !Decimal::tentarLer(QString::fromLatin1(s).remove(u'$'), d)) d = Decimal();
        linha += ValorLFPD(d, 2).toLatin1();
    }
    linha += '|';
}

// Fields 7 to 13 of every line: "N", "N", the complement, the date, the amount, the note, "N".
template <class Cursor>
void CamposFinaisLanc(QByteArray &linha, const Cursor &c, int complemento, int data, int valor, int obs)
{
    linha += "N|N|";
    CampoTextoLanc(linha, c, complemento);
    CampoDataLanc(linha, c, data);
    CampoValorLanc(linha, c, valor);
    CampoObsLanc(linha, c, obs);
    linha += "N|";
}

class TArquivoLancamentos {
public:
    explicit TArquivoLancamentos(const QString &nome) : m_arquivo(nome)
    {
        if (!m_arquivo.open(QIODevice::WriteOnly))
            throw Excecao(m_arquivo.errorString());
        m_bytes.reserve(kLoteBytes + 4096);
    }
    // A line is the LFPD writer's (LinhaLFPD): "|" after each field, separators inside a field
    // made blanks, CP-1252. Its fields 1 to 13 are made aside; the writer adds the 14th, the
    // line's number. Lines gather in one buffer written a batch at a time.
    void acrescentarLinha(QByteArrayView campos)
    {
        m_bytes += '|';
        m_bytes += campos;
        // the number's digits written backwards into a small buffer, with no allocation
        char numero[16];
        char *fim = numero + sizeof numero, *p = fim;
        for (unsigned n = unsigned(++m_linhas); p == fim || n != 0; n /= 10) *--p = char('0' + n % 10);
        m_bytes.append(p, fim - p);
        m_bytes.append("|\r\n", 3);
        if (m_bytes.size() >= kLoteBytes) descarregar();
    }
    void confirmar()
    {
        descarregar();
        if (!m_arquivo.commit()) throw Excecao(m_arquivo.errorString());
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
    TArquivoGerado m_arquivo;
    QByteArray m_bytes;
    int m_linhas = 0;
};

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
    // the sorts and hashes of a month of titles in memory, for this read only (and the titles')
    const QString memoria = QStringLiteral("set local work_mem = '32MB'");
    TConsulta(memoria, banco).executar();
    QVariantList vt, vb;
    const QString sqlTitulos = SqlTitulos(vt, p);
    const QString sqlBaixas = SqlBaixas(vb, p);
    // The titles and the documents that settled them are read side by side. The settlements are
    // the longer work: they run on this connection, whose catalogue is warm, while a connection
    // of its own reads the titles in this read's snapshot (TCursorParalelo; a new connection's
    // first statement pays for loading the catalogue, which the short title statement keeps
    // small). The settlements are planned for their whole result (a cursor's plan is otherwise
    // made for its first rows), each next batch asked for as the one before arrives, so the
    // server makes it while the file takes these rows; the titles keep the cursor's usual plan.
    TCursorParalelo titulos(sqlTitulos, QVariant(vt), 1000, banco, QStringList{memoria});
    titulos.abrir();
    TConsulta(QStringLiteral("set local cursor_tuple_fraction = 1"), banco).executar();
    TCursorServidor baixas(sqlBaixas, QVariant(vb), 1000, banco);
    baixas.adiantarLotes();
    baixas.abrir();

    // Fields 1 to 13 of every line are made aside as their rows arrive: the titles' in their
    // order, the settlements' with their title and document.
    struct TTituloPronto {
        int cod, emp;
        qsizetype fim;
    };
    QByteArray bytesTitulos;
    std::vector<TTituloPronto> titulosProntos;
    QStringList semDebito, semCredito;
    const auto linhaTitulo = [&] {
        if (titulosProntos.empty() && p.inicioProgresso) p.inicioProgresso(titulos.inteiro(lancTTotal));
        QByteArray &l = bytesTitulos;
        l += "|||";
        if (!CampoAparadoLanc(l, titulos, lancTDebito)) semDebito << QString::fromUtf8(titulos.texto(lancTParceiro));
        if (!CampoAparadoLanc(l, titulos, lancTCredito)) semCredito << QString::fromUtf8(titulos.texto(lancTParceiro));
        CampoAparadoLanc(l, titulos, lancTHistorico);
        CamposFinaisLanc(l, titulos, lancTComplemento, lancTData, lancTValor, lancTObs);
        titulosProntos.push_back({titulos.inteiro(lancTCod), titulos.inteiro(lancTEmp), bytesTitulos.size()});
    };
    struct TLinhaBaixa {
        int cod, emp, doc, ordem; // ordem: a document's settlement line before its cash line
        qsizetype inicio, fim;
        bool operator<(const TLinhaBaixa &o) const { return std::tie(cod, emp, doc, ordem) < std::tie(o.cod, o.emp, o.doc, o.ordem); }
    };
    QByteArray bytesBaixas;
    std::vector<TLinhaBaixa> linhasBaixas;
    // whether the settlements came so far in the order of the titles (TLinhaBaixa)
    bool emOrdem = true;
    const auto linhaBaixa = [&] {
        const int cod = baixas.inteiro(lancBCod), emp = baixas.inteiro(lancBEmp), doc = baixas.inteiro(lancBDoc);
        if (!linhasBaixas.empty() && std::tie(cod, emp, doc) < std::tie(linhasBaixas.back().cod, linhasBaixas.back().emp, linhasBaixas.back().doc))
            emOrdem = false;
        QByteArray &linha = bytesBaixas;
        if (!baixas.nulo(lancBBaixa)) {
            const qsizetype inicio = linha.size();
            linha += "|||";
            CampoAparadoLanc(linha, baixas, lancBConta);
            linha += '|';
            CampoAparadoLanc(linha, baixas, lancBHistorico);
            CamposFinaisLanc(linha, baixas, lancBComplemento, lancBData, lancBValor, lancBObs);
            linhasBaixas.push_back({cod, emp, doc, 0, inicio, linha.size()});
        }
        if (!baixas.nulo(lancXCaixa)) {
            const qsizetype inicio = linha.size();
            CampoTextoLanc(linha, baixas, lancXCentro);
            CampoTextoLanc(linha, baixas, lancXLocal);
            CampoTextoLanc(linha, baixas, lancXParceiro);
            linha += '|';
            CampoAparadoLanc(linha, baixas, lancXConta);
            CampoAparadoLanc(linha, baixas, lancXHistorico);
            CamposFinaisLanc(linha, baixas, lancXComplemento, lancXData, lancXValor, lancXObs);
            linhasBaixas.push_back({cod, emp, doc, 1, inicio, linha.size()});
        }
    };

    // The file: each title's line, then its documents' lines in the order of their codes. While
    // the settlements come in the order of the titles, a title is written as soon as a later
    // title's settlement arrived (or the last one), so the file is written while the server
    // still reads; should a settlement come out of that order, the file is made again from the
    // lines kept aside once everything is read.
    std::optional<TArquivoLancamentos> arquivo;
    std::size_t escritos = 0, proximaBaixa = 0;
    int feitos = 0;
    bool fimBaixas = false;
    const auto escreverTitulo = [&] {
        if (!arquivo) arquivo.emplace(r.arquivo);
        const TTituloPronto &t = titulosProntos[escritos];
        const qsizetype inicio = escritos ? titulosProntos[escritos - 1].fim : 0;
        arquivo->acrescentarLinha(QByteArrayView(bytesTitulos).sliced(inicio, t.fim - inicio));
        ++escritos;
        // a settlement of a title that is not in the file (one without an account) is passed over
        for (; proximaBaixa < linhasBaixas.size(); ++proximaBaixa) {
            const TLinhaBaixa &b = linhasBaixas[proximaBaixa];
            if (std::pair(b.cod, b.emp) > std::pair(t.cod, t.emp)) break;
            if (b.cod == t.cod && b.emp == t.emp) arquivo->acrescentarLinha(QByteArrayView(bytesBaixas).sliced(b.inicio, b.fim - b.inicio));
        }
        // each title once, though the file be made again
        if (p.progresso && std::size_t(feitos) < escritos) p.progresso(++feitos);
    };
    // whether the next title's lines are all at hand
    const auto tituloCompleto = [&] {
        if (!emOrdem || escritos >= titulosProntos.size()) return false;
        if (fimBaixas || linhasBaixas.empty()) return fimBaixas;
        const TTituloPronto &t = titulosProntos[escritos];
        return std::pair(t.cod, t.emp) < std::pair(linhasBaixas.back().cod, linhasBaixas.back().emp);
    };

    // The settlement rows are taken whenever they are at hand, so the server is never kept
    // waiting for the next batch to be asked for; while it makes that batch, the titles that
    // arrived are made into lines and the complete ones written, a few at a time.
    bool haBaixa = true, haTitulo = true;
    while (haBaixa) {
        if (baixas.proximoSemEspera()) {
            if ((haBaixa = baixas.proximo())) linhaBaixa();
        } else if (haTitulo && titulos.proximoSemEspera()) {
            for (int n = 0; n < 64 && haTitulo && titulos.proximoSemEspera(); ++n)
                if ((haTitulo = titulos.proximo())) linhaTitulo();
        } else if (tituloCompleto()) {
            for (int n = 0; n < 64 && tituloCompleto(); ++n) escreverTitulo();
        } else if ((haBaixa = baixas.proximo())) {
            linhaBaixa();
        }
    }
    fimBaixas = true;
    baixas.fechar();
    while (haTitulo) {
        if ((haTitulo = titulos.proximo())) linhaTitulo();
        while (tituloCompleto()) escreverTitulo();
    }
    titulos.fechar();
    leitura.encerrar();
    if (titulosProntos.empty()) return r;
    if (!emOrdem) {
        // made again in the order of the titles
        std::sort(linhasBaixas.begin(), linhasBaixas.end());
        arquivo.reset();
        escritos = proximaBaixa = 0;
        emOrdem = true;
    }
    while (tituloCompleto()) escreverTitulo();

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
    arquivo->confirmar();
    r.linhas = arquivo->linhas();
    r.gerado = true;
    return r;
}
