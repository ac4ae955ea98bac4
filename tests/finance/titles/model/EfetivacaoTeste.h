#pragma once
// The small world the settlement tests work in: one company with its settings, a customer
// with credit, the charge types of each kind, a till and a bank box, accounts and invoices
// whose titles have open instalments; and the two datasets a caller hands the service (the
// instalments with their mark column, the typed documents with their insert statement).
#include "framework/core/Decimal.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

#include <QStringList>
#include <memory>

namespace efetivacao_teste {

constexpr int Empresa = 4001;
constexpr int Cliente = 4010;
constexpr int Funcionario = 4020;
constexpr int CaixaLoja = 1;     // till
constexpr int CaixaBanco = 2;    // bank box
constexpr int ContaTitulo = 71;
constexpr int ContaDocumento = 73;
constexpr int ContaTroco = 72;
constexpr int CentroCusto = 81;
// charge types
constexpr int TcDinheiro = 4001;    // settles and posts
constexpr int TcCheque = 4002;      // cheque, settles and posts
constexpr int TcBoleto = 4003;      // stays open
constexpr int TcCartao = 4004;      // settles, not posted
constexpr int TcCancelado = 4005;   // documents cancelled at once
constexpr int TcCredito = 4006;     // customer credit, settles without cash
constexpr int TcDevolucao = 4007;   // return credit ("DC")

inline Decimal D(const char *texto) { return Decimal::deTexto(QString::fromLatin1(texto)); }
inline QVariant V(const Decimal &d) { return QVariant::fromValue(d); }

// A pair: the caller's dataset and its data source.
struct Conjunto {
    std::unique_ptr<TDataSet> ds;
    std::unique_ptr<TFonteDados> fonte;
};

inline const QString SqlParcelas = QStringLiteral(
    "select cast('' as varchar(1)) as check, p.*, c.cprtipo, c.cprdevparcod, c.cprrcaparcod, c.cprdemi, c.cprdocnum,"
    " c.cpr_cart_codigo, c.cpr_conta_id, c.cpr_cc_id"
    " from cprpg p join cpr c on c.cprempparcod = p.cprpgcprempparcod and c.cprcod = p.cprpgcprcod"
    " where p.cprpgcprempparcod = :0 and p.cprpgcprcod = any(:1::integer[]) order by p.cprpgcprcod, p.cprpgcod");

inline const QStringList ColunasDocumento{
    QStringLiteral("docempparcod"),    QStringLiteral("doccod"),          QStringLiteral("doctipo"),          QStringLiteral("docsta"),
    QStringLiteral("docdsta"),         QStringLiteral("docfunparcod"),    QStringLiteral("docdlan"),          QStringLiteral("docdvenc"),
    QStringLiteral("docdvenco"),       QStringLiteral("docv"),            QStringLiteral("doctccod"),         QStringLiteral("docnum"),
    QStringLiteral("docbancod"),       QStringLiteral("docag"),           QStringLiteral("doccc"),            QStringLiteral("docdesc"),
    QStringLiteral("docdpag"),         QStringLiteral("docdbai"),         QStringLiteral("docdevparcod"),     QStringLiteral("doc_conta_id"),
    QStringLiteral("doc_cc_id"),       QStringLiteral("doccarcod"),       QStringLiteral("docefetcxcod"),     QStringLiteral("docefetusuparcod"),
    QStringLiteral("docefetdt"),       QStringLiteral("docdonocxcod"),    QStringLiteral("docdonousuparcod"), QStringLiteral("docdonodt"),
    QStringLiteral("doc_cx_ef"),       QStringLiteral("doclanccredcli"),  QStringLiteral("docbaicredcli"),    QStringLiteral("doctroco"),
    QStringLiteral("docbolimpresso")};

class BaseEfetivacao : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        EmpresaAtual = Empresa;
        ParceiroUsuarioLogado = Funcionario;
        for (const char *sql : {
                 "insert into par (parcod, pardes) values (4001, 'EMPRESA EFETIVACAO'), (4010, 'CLIENTE EFETIVACAO'),"
                 " (4020, 'CAIXA EFETIVACAO') on conflict do nothing",
                 "insert into emp (empparcod, empsta) values (4001, 'M') on conflict do nothing",
                 "insert into conf (confempparcod) values (4001) on conflict do nothing",
                 "update conf set confcontatroco = 72 where confempparcod = 4001",
                 "insert into cli (cliparcod, clicred) values (4010, 80) on conflict do nothing",
                 "insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (1, 4001, 'CAIXA LOJA', 'CAIXA'),"
                 " (2, 4001, 'BANCO CONTA MOVIMENTO', 'BANCO') on conflict do nothing",
                 "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values"
                 " (4001, 'DINHEIRO', 'DH', 'S', 'S', 'N'), (4002, 'CHEQUE', 'CH', 'S', 'S', 'N'),"
                 " (4003, 'BOLETO', 'BO', 'N', 'N', 'N'), (4004, 'CARTAO', 'TEFC', 'S', 'N', 'N'),"
                 " (4005, 'CANCELADO', 'OU', 'N', 'N', 'S'), (4006, 'CREDITO CLIENTE', 'CR', 'S', 'N', 'N'),"
                 " (4007, 'DEVOLUCAO', 'DC', 'S', 'N', 'N') on conflict do nothing"})
            ExecutarComando(QString::fromLatin1(sql));
    }

    // An invoice with its titles (one per entry of parcelasPorTitulo, codes nota*10 + 1, 2 ...),
    // each with that many open instalments of the value on the charge type. Returns the titles.
    static QList<int> CriarNota(int nota, QList<int> parcelasPorTitulo = {3}, const Decimal &valor = Decimal(100), int tipoCobranca = TcDinheiro,
                                const Decimal &creditoDevolucao = Decimal())
    {
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfvl, nfvlcreddevol) values (:0, :1, :2, :3, 0, :4)"),
                        {nota, Empresa, Cliente, nota, V(creditoDevolucao)});
        QList<int> titulos;
        for (int t = 0; t < parcelasPorTitulo.size(); ++t) {
            const int titulo = nota * 10 + t + 1;
            CriarTitulo(titulo, nota, parcelasPorTitulo[t], valor, tipoCobranca);
            titulos << titulo;
        }
        return titulos;
    }

    // A title of the company (nota 0: a manual title) with open instalments 1..n.
    static void CriarTitulo(int titulo, int nota, int parcelas, const Decimal &valor, int tipoCobranca)
    {
        ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprnfcod, cprdemi, cprdlan,"
                                       " cprdocnum, cpr_conta_id, cpr_cc_id, cpr_cart_codigo, cprsta, cprnat)"
                                       " values (:0, :1, 'CRC', :2, :3, :4, localtimestamp, localtimestamp, :5, :6, :7, 1, 'A', 'A')"),
                        {Empresa, titulo, Cliente, Cliente, nota, nota > 0 ? QVariant(nota) : QVariant(), ContaTitulo, CentroCusto});
        ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv,"
                                       " cprpgtccod, cprpgsta, cprpgparc, cprpgbolimpresso)"
                                       " select :0, :1, i, current_date + 30 * i, current_date + 30 * i, :2, :3, 'A', i::text, 'N'"
                                       " from generate_series(1, :4) as g(i)"),
                        {Empresa, titulo, V(valor), tipoCobranca, parcelas});
    }

    // The caller's instalments of the titles, every one marked (or those of the given positions).
    static Conjunto Parcelas(const QList<int> &titulos, const QList<int> &marcar = {}, TBancoDados *banco = nullptr)
    {
        Conjunto c{std::make_unique<TDataSet>(SqlParcelas, banco), nullptr};
        QStringList t;
        for (int x : titulos) t << QString::number(x);
        c.ds->definirParametros(QVariantList{Empresa, u'{' + t.join(u',') + u'}'});
        c.ds->abrir();
        int i = 0;
        for (c.ds->primeiro(); !c.ds->eof(); c.ds->proximo(), ++i) {
            if (!marcar.isEmpty() && !marcar.contains(i)) continue;
            c.ds->editar();
            c.ds->campo(QStringLiteral("check")).definirValor(QStringLiteral("X"));
            c.ds->gravar();
        }
        c.fonte = std::make_unique<TFonteDados>(c.ds.get());
        return c;
    }

    // The caller's typed documents: an empty cached-updates dataset over doc (with the charge
    // type's kind beside) whose insert statement writes the rows.
    static Conjunto Documentos(TBancoDados *banco = nullptr)
    {
        Conjunto c{std::make_unique<TDataSet>(QStringLiteral("select ") + ColunasDocumento.join(u',') +
                                                  QStringLiteral(", cast('' as varchar(4)) as tctdoc from doc where doccod = :0"),
                                              banco),
                   nullptr};
        c.ds->atualizacao() = AtualizacaoTabela(QStringLiteral("doc"), {QStringLiteral("doccod")}, ColunasDocumento);
        c.ds->definirParametro(0, -1);
        c.ds->abrir();
        c.fonte = std::make_unique<TFonteDados>(c.ds.get());
        return c;
    }

    // A typed document, open ("LA") as the calling windows create them.
    static void Digitar(TDataSet &docs, int tipoCobranca, const Decimal &valor, const QVariantMap &outros = {})
    {
        docs.acrescentar();
        docs.campo(QStringLiteral("docempparcod")).definirValor(Empresa);
        docs.campo(QStringLiteral("doctipo")).definirValor(QStringLiteral("CRC"));
        docs.campo(QStringLiteral("docsta")).definirValor(QStringLiteral("LA"));
        docs.campo(QStringLiteral("docdlan")).definirValor(QDateTime::currentDateTime());
        docs.campo(QStringLiteral("docdvenc")).definirValor(QDate::currentDate());
        docs.campo(QStringLiteral("docv")).definirValor(V(valor));
        docs.campo(QStringLiteral("doctccod")).definirValor(tipoCobranca);
        docs.campo(QStringLiteral("docdevparcod")).definirValor(Cliente);
        docs.campo(QStringLiteral("doc_conta_id")).definirValor(ContaDocumento);
        docs.campo(QStringLiteral("doc_cc_id")).definirValor(CentroCusto);
        // the kind given by the caller (a station on its own thread) or read from the charge type
        if (!outros.contains(QStringLiteral("tctdoc")))
            docs.campo(QStringLiteral("tctdoc")).definirValor(ValorTexto(SelecionarValor(QStringLiteral("select tctdoc from tc where tccod = :0"), tipoCobranca)));
        for (auto it = outros.cbegin(); it != outros.cend(); ++it) docs.campo(it.key()).definirValor(it.value());
        docs.gravar();
    }

    // Everything a settlement writes, as one text: the rows of the finance tables, the
    // instalments' statuses, the invoices' stamps and credits and the customer's credit.
    static QString Fotografia()
    {
        return ValorTexto(SelecionarValor(QStringLiteral(
            "select concat_ws(' | ', (select count(*) from doc), (select count(*) from docs), (select count(*) from cde),"
            " (select count(*) from cxmv), (select count(*) from cxmvs), (select count(*) from clicred),"
            " (select string_agg(cprpgcprcod || '.' || cprpgcod || cprpgsta, ',' order by cprpgcprcod, cprpgcod) from cprpg),"
            " (select string_agg(nfcod || ':' || coalesce(nfefetdt::text, '-') || ':' || nfvlcreddevol, ',' order by nfcod) from nf),"
            " (select clicred from cli where cliparcod = 4010))")));
    }
};

} // namespace efetivacao_teste
