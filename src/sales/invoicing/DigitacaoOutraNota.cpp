/*
 * Keeps the outgoing invoice in typing as rows in the database, one nfdig header and its nfidig
 * items, keyed by login and company. Three tables pair each item column with its TItemOutraNota
 * field, and the column list, the values and the reader are all built from them, so they agree on
 * names and order. A header has to be written before an item, since GravarItem refuses to insert
 * without one. Loading and duplicating share copiarNota, which replaces the copy inside one
 * transaction. The object holds just the key, so each call reads or writes the current rows.
 */
#include "sales/invoicing/DigitacaoOutraNota.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"

namespace {

// Pairs a column name with a pointer to member, so one loop can read or write a field of any item.
// There is one such struct per field type because the pointer's type includes the type of the
// field.
struct ColunaInteiroOutraNota {
    const char *nome;
    int TItemOutraNota::*campo;
};
struct ColunaTextoOutraNota {
    const char *nome;
    QString TItemOutraNota::*campo;
};
struct ColunaDecimalOutraNota {
    const char *nome;
    Decimal TItemOutraNota::*campo;
};

// A field added to one of these three tables is at once selected, inserted and updated. The column
// must then exist under the same name in nfi and in nfidig, because lerItemOutraNota reads rows of
// both. The order inside a table is free, as names and values are walked in the same loops.
const ColunaInteiroOutraNota kInteirosOutraNota[] = {
    {"nfiprocod", &TItemOutraNota::produto}, {"nfiuvecod", &TItemOutraNota::embalagem}, {"nficfopcod", &TItemOutraNota::cfop},
    {"nfipuvecod", &TItemOutraNota::pEmbalagem},
};
const ColunaTextoOutraNota kTextosOutraNota[] = {
    {"nfiuvedes", &TItemOutraNota::embalagemDes}, {"nfiuveun", &TItemOutraNota::unidade},   {"nficstcod", &TItemOutraNota::cst}, {"nficsosncod", &TItemOutraNota::csosn},
    {"nficstipicod", &TItemOutraNota::cstIPI},    {"nficlasstribcod", &TItemOutraNota::classTrib},
    {"nfiinfadprod", &TItemOutraNota::infAdic},   {"nfipuvedes", &TItemOutraNota::pEmbalagemDes},
    {"nfipuveun", &TItemOutraNota::pUnidade},     {"nfiuvenf", &TItemOutraNota::uveNF},
    {"nficstpiscofinscod", &TItemOutraNota::cstPisCofins}, {"nficbenef", &TItemOutraNota::cbenef},
};
const ColunaDecimalOutraNota kDecimaisOutraNota[] = {
    {"nfiuvemult", &TItemOutraNota::mult},          {"nfiqtde", &TItemOutraNota::qtde},
    {"nficustoreal", &TItemOutraNota::custo},       {"nfialiqicms", &TItemOutraNota::aliqICMS},
    {"nfivlpautaicms", &TItemOutraNota::pautaICMS}, {"nfibcicms", &TItemOutraNota::bcICMS},
    {"nfivlicms", &TItemOutraNota::vlICMS},         {"nfialiqcredsn", &TItemOutraNota::aliqCredSN},
    {"nfivlcredicmssn", &TItemOutraNota::vlCredSN}, {"nfifcpaliqicms", &TItemOutraNota::aliqFCP},
    {"nfifcpvlqicms", &TItemOutraNota::vlFCP},      {"nfialiqicmsst", &TItemOutraNota::aliqST},
    {"nfivlpautaicmsst", &TItemOutraNota::pautaST}, {"nfibcicmsst", &TItemOutraNota::bcST},
    {"nfivlicmsst", &TItemOutraNota::vlST},         {"nfifcpaliqicmsst", &TItemOutraNota::aliqFCPST},
    {"nfifcpvlqicmsst", &TItemOutraNota::vlFCPST},  {"nfialiqipi", &TItemOutraNota::aliqIPI},
    {"nfivlpautaipi", &TItemOutraNota::pautaIPI},   {"nfivlipi", &TItemOutraNota::vlIPI},
    {"nfiibsaliqmun", &TItemOutraNota::aliqIBSMun}, {"nfiibspercredmun", &TItemOutraNota::redIBSMun},
    {"nfiibsbcmun", &TItemOutraNota::bcIBSMun},     {"nfiibsvlmun", &TItemOutraNota::vlIBSMun},
    {"nfiibsaliquf", &TItemOutraNota::aliqIBSUF},   {"nfiibspercreduf", &TItemOutraNota::redIBSUF},
    {"nfiibsbcuf", &TItemOutraNota::bcIBSUF},       {"nfiibsvluf", &TItemOutraNota::vlIBSUF},
    {"nficbsaliq", &TItemOutraNota::aliqCBS},       {"nficbspercred", &TItemOutraNota::redCBS},
    {"nficbsbc", &TItemOutraNota::bcCBS},           {"nficbsvl", &TItemOutraNota::vlCBS},
    {"nfipuvemult", &TItemOutraNota::pMult},        {"nfipqtde", &TItemOutraNota::pQtde},
    {"nfivl", &TItemOutraNota::vl},                 {"nfivlunit", &TItemOutraNota::vlUnit},
    {"nfipvlunit", &TItemOutraNota::pVlUnit},       {"nfialiqpis", &TItemOutraNota::aliqPIS},
    {"nfivlpautapis", &TItemOutraNota::pautaPIS},   {"nfivlpis", &TItemOutraNota::vlPIS},
    {"nfialiqcofins", &TItemOutraNota::aliqCOFINS}, {"nfivlpautacofins", &TItemOutraNota::pautaCOFINS},
    {"nfivlcofins", &TItemOutraNota::vlCOFINS},
};

// Numbered parameters from de onwards, joined by commas: de 4 and quantos 3 give ":4,:5,:6". The
// start lets a list follow parameters already used in the same statement.
QString placeholdersOutraNota(int de, int quantos)
{
    QStringList p;
    for (int i = 0; i < quantos; ++i) p << QStringLiteral(":%1").arg(de + i);
    return p.join(QLatin1Char(','));
}

// Fills an item from the current row by column name, so it serves the typing copy and the saved
// invoice alike. The query must therefore return every mapped column, which the callers ensure
// with "select *".
TItemOutraNota lerItemOutraNota(const TConsulta &c)
{
    TItemOutraNota i;
    for (const auto &col : kInteirosOutraNota) i.*col.campo = c.inteiro(QString::fromLatin1(col.nome));
    for (const auto &col : kTextosOutraNota) i.*col.campo = c.texto(QString::fromLatin1(col.nome)).trimmed();
    for (const auto &col : kDecimaisOutraNota) i.*col.campo = c.decimal(QString::fromLatin1(col.nome));
    // The flag is stored as text and has no mapping table: "S" is true, and anything else, an
    // empty value included, is false.
    i.estoqueMovimentado = c.texto(QStringLiteral("nfiestmovimentado")).trimmed() == QLatin1String("S");
    return i;
}

} // namespace

// The order is integers, texts, decimals and last the stock flag. ValoresItemOutraNota repeats it,
// and the two must change together, because values are matched to columns by position alone.
const QStringList &ColunasItemOutraNota()
{
    // Built on the first call and kept for the life of the program, which is why a reference can
    // be returned.
    static const QStringList colunas = [] {
        QStringList l;
        for (const auto &c : kInteirosOutraNota) l << QString::fromLatin1(c.nome);
        for (const auto &c : kTextosOutraNota) l << QString::fromLatin1(c.nome);
        for (const auto &c : kDecimaisOutraNota) l << QString::fromLatin1(c.nome);
        l << QStringLiteral("nfiestmovimentado");
        return l;
    }();
    return colunas;
}

// One value per name of ColunasItemOutraNota, at the same index. The access item.*c.campo reads
// c.campo first and then applies that member pointer to the item.
QVariantList ValoresItemOutraNota(const TItemOutraNota &item)
{
    QVariantList v;
    for (const auto &c : kInteirosOutraNota) v << item.*c.campo;
    for (const auto &c : kTextosOutraNota) v << item.*c.campo;
    // Decimal is not a type QVariant knows by itself, so it has to be wrapped explicitly.
    for (const auto &c : kDecimaisOutraNota) v << QVariant::fromValue(item.*c.campo);
    v << (item.estoqueMovimentado ? QStringLiteral("S") : QStringLiteral("N"));
    return v;
}

// Both parts of the key are required here, since every statement of the class filters or inserts
// by them. The login is trimmed for the test but stored as received.
TDigitacaoOutraNota::TDigitacaoOutraNota(QString usuario, int empresa) : m_usuario(std::move(usuario)), m_empresa(empresa)
{
    if (m_usuario.trimmed().isEmpty() || m_empresa <= 0) throw Excecao(QStringLiteral("Usuário ou empresa não informados."));
}

// Looks at the header row alone, so an invoice just started, with no item yet, already counts as
// one in typing.
bool TDigitacaoOutraNota::Existe() const
{
    return ExisteRegistro(QStringLiteral("select 1 from nfdig where nfdigusuario = :0 and nfdigempparcod = :1"), {m_usuario, m_empresa});
}

void TDigitacaoOutraNota::Descartar() const
{
    ExecutarComando(QStringLiteral("delete from nfdig where nfdigusuario = :0 and nfdigempparcod = :1"), {m_usuario, m_empresa});
}

// The code is forced to 0 and the start time and user are set here, whatever the caller put in
// those fields. Deleting and inserting share one transaction, so if the new header cannot be
// written the earlier copy is not lost.
void TDigitacaoOutraNota::Iniciar(const TCabecalhoOutraNota &cabecalho) const
{
    TCabecalhoOutraNota c = cabecalho;
    c.nfcod = 0;
    c.cadastro = DataHoraServidor();
    c.usuarioCadastro = ParceiroUsuarioLogado;
    TControleTransacao::Executar(this, [&] {
        Descartar();
        GravarCabecalho(c);
    });
}

// Inserts the header or, when this login and company already have one, overwrites its other
// columns, so repeated calls never give a second row. Model and exit state are cut to two
// characters and the freight type to one. An invalid alteracao is stored as a typed null, which
// Cabecalho reads back as an invalid date.
void TDigitacaoOutraNota::GravarCabecalho(const TCabecalhoOutraNota &c) const
{
    // A header that arrives without its start time gets the server's clock, not the workstation's.
    const QDateTime cadastro = c.cadastro.isValid() ? c.cadastro : DataHoraServidor();
    ExecutarComando(QStringLiteral("insert into nfdig (nfdigusuario, nfdigempparcod, nfdigcod, nfparcod, nfopnfcod, nftranspcod, nfveicod, nfvol, "
                                   "nfmodelo, nftipofrete, nfcadhorario, nfcadusuparcod, nfobs, nf_cc_id, nf_conta_id, nfufsigla, nfmuncod, nfpccod, "
                                   "nfdigalthorario) values (:0,:1,:2,:3,:4,:5,:6,:7,:8,:9,:10,:11,:12,:13,:14,:15,:16,:17,:18) "
                                   "on conflict (nfdigusuario, nfdigempparcod) do update set nfdigcod = excluded.nfdigcod, "
                                   "nfparcod = excluded.nfparcod, nfopnfcod = excluded.nfopnfcod, nftranspcod = excluded.nftranspcod, "
                                   "nfveicod = excluded.nfveicod, nfvol = excluded.nfvol, nfmodelo = excluded.nfmodelo, "
                                   "nftipofrete = excluded.nftipofrete, nfcadhorario = excluded.nfcadhorario, "
                                   "nfcadusuparcod = excluded.nfcadusuparcod, nfobs = excluded.nfobs, nf_cc_id = excluded.nf_cc_id, "
                                   "nf_conta_id = excluded.nf_conta_id, nfufsigla = excluded.nfufsigla, nfmuncod = excluded.nfmuncod, "
                                   "nfpccod = excluded.nfpccod, nfdigalthorario = excluded.nfdigalthorario"),
                    {m_usuario, m_empresa, c.nfcod, c.cliente, c.operacao, c.transportadora, c.veiculo, QVariant::fromValue(c.volumes),
                     c.modelo.left(2), c.tipoFrete.left(1), cadastro, c.usuarioCadastro, c.observacao, c.centroCusto, c.conta,
                     c.ufSaida.left(2), c.municipioSaida, c.pedido,
                     c.alteracao.isValid() ? QVariant(c.alteracao) : QVariant(QMetaType(QMetaType::QDateTime))});
}

// With no copy in typing the result is a default header: code 0, model "55", freight "C". That
// looks the same as a new invoice, so Existe is what tells the two cases apart.
TCabecalhoOutraNota TDigitacaoOutraNota::Cabecalho() const
{
    auto q = AbrirConsulta(QStringLiteral("select * from nfdig where nfdigusuario = :0 and nfdigempparcod = :1"), {m_usuario, m_empresa});
    TCabecalhoOutraNota c;
    if (q->vazia()) return c;
    c.nfcod = q->inteiro(QStringLiteral("nfdigcod"));
    c.cliente = q->inteiro(QStringLiteral("nfparcod"));
    c.operacao = q->inteiro(QStringLiteral("nfopnfcod"));
    c.transportadora = q->inteiro(QStringLiteral("nftranspcod"));
    c.veiculo = q->inteiro(QStringLiteral("nfveicod"));
    c.volumes = q->decimal(QStringLiteral("nfvol"));
    c.modelo = q->texto(QStringLiteral("nfmodelo")).trimmed();
    c.tipoFrete = q->texto(QStringLiteral("nftipofrete")).trimmed();
    c.cadastro = q->dataHora(QStringLiteral("nfcadhorario"));
    c.usuarioCadastro = q->inteiro(QStringLiteral("nfcadusuparcod"));
    c.observacao = q->texto(QStringLiteral("nfobs"));
    c.centroCusto = q->inteiro(QStringLiteral("nf_cc_id"));
    c.conta = q->inteiro(QStringLiteral("nf_conta_id"));
    c.ufSaida = q->texto(QStringLiteral("nfufsigla")).trimmed();
    c.municipioSaida = q->inteiro(QStringLiteral("nfmuncod"));
    c.pedido = q->inteiro(QStringLiteral("nfpccod"));
    if (!q->nulo(QStringLiteral("nfdigalthorario"))) c.alteracao = q->dataHora(QStringLiteral("nfdigalthorario"));
    return c;
}

// Inserts the item or, on the same product and packaging, replaces its mapped columns. Parameters
// :0 to :3 are the key, given twice, and the item's values start at :4: with 4 integers, 12 texts,
// 43 decimals and the flag that is 60 values, :4 to :63. The position is the highest one plus 1,
// so after 1, 2 and 5 a new item gets 6, and the first gets 1. It is left out of the update list,
// which is how a rewritten item keeps its place.
void TDigitacaoOutraNota::GravarItem(const TItemOutraNota &item) const
{
    const QStringList &cols = ColunasItemOutraNota();
    QStringList atualiza;
    for (const QString &c : cols) atualiza << c + QStringLiteral(" = excluded.") + c;
    QVariantList args{m_usuario, m_empresa, m_usuario, m_empresa};
    args << ValoresItemOutraNota(item);
    // the order of a new item is after the last one; a rewritten item keeps its place
    const int n = ExecutarComando(
        QStringLiteral("insert into nfidig (nfidigusuario, nfidigempparcod, nfidigordem, ") + cols.join(QLatin1Char(',')) +
            QStringLiteral(") select :0, :1, coalesce((select max(nfidigordem) from nfidig where nfidigusuario = :2 and nfidigempparcod = :3), 0) + 1, ") +
            placeholdersOutraNota(4, cols.size()) +
            QStringLiteral(" where exists (select 1 from nfdig where nfdigusuario = :0 and nfdigempparcod = :1) "
                           "on conflict (nfidigusuario, nfidigempparcod, nfiprocod, nfiuvecod) do update set ") +
            atualiza.join(QLatin1Char(',')),
        args);
    // The select yields no row when the header is missing, so a count of zero means the invoice
    // was never started or was discarded meanwhile. An update through the conflict clause still
    // counts as one row.
    if (n == 0) throw Excecao(QStringLiteral("Informe a operação da nota fiscal."));
}

void TDigitacaoOutraNota::ExcluirItem(int produto, int embalagem) const
{
    ExecutarComando(QStringLiteral("delete from nfidig where nfidigusuario = :0 and nfidigempparcod = :1 and nfiprocod = :2 and nfiuvecod = :3"),
                    {m_usuario, m_empresa, produto, embalagem});
}

std::vector<TItemOutraNota> TDigitacaoOutraNota::Itens() const
{
    std::vector<TItemOutraNota> r;
    auto q = AbrirConsulta(QStringLiteral("select * from nfidig where nfidigusuario = :0 and nfidigempparcod = :1 order by nfidigordem"),
                           {m_usuario, m_empresa});
    for (q->primeiro(); !q->eof(); q->proximo()) r.push_back(lerItemOutraNota(*q));
    return r;
}

bool TDigitacaoOutraNota::ItemExiste(int produto, int embalagem) const
{
    return ExisteRegistro(QStringLiteral("select 1 from nfidig where nfidigusuario = :0 and nfidigempparcod = :1 and nfiprocod = :2 and nfiuvecod = :3"),
                          {m_usuario, m_empresa, produto, embalagem});
}

// The account and cost centre passed as 0 are not used here: when editing, both come from the
// saved invoice.
void TDigitacaoOutraNota::CarregarNota(int nfcod) const { copiarNota(nfcod, false, 0, 0); }

void TDigitacaoOutraNota::Duplicar(int nfcod, int conta, int centroCusto) const { copiarNota(nfcod, true, conta, centroCusto); }

// With comoNova the code is 0, the start time and user are the current ones, the account and cost
// centre are the caller's, and no alteration time is kept. Otherwise these come from the saved
// row. Customer, operation, carrier, volumes, note, exit place and order are copied in both cases.
void TDigitacaoOutraNota::copiarNota(int nfcod, bool comoNova, int conta, int centroCusto) const
{
    // The company is part of the filter, so another company's invoice is reported as not found.
    // This happens before Descartar, and a wrong code leaves the copy in typing untouched.
    auto n = AbrirConsulta(QStringLiteral("select * from nf where nfcod = :0 and nfempparcod = :1 and nfcod > 0"), {nfcod, m_empresa});
    if (n->vazia()) throw Excecao(QStringLiteral("Nota fiscal não encontrada."));
    TCabecalhoOutraNota c;
    c.nfcod = comoNova ? 0 : nfcod;
    c.cliente = n->inteiro(QStringLiteral("nfparcod"));
    c.operacao = n->inteiro(QStringLiteral("nfopnfcod"));
    c.transportadora = n->inteiro(QStringLiteral("nftranspcod"));
    c.veiculo = n->inteiro(QStringLiteral("nfveicod"));
    c.volumes = n->decimal(QStringLiteral("nfvol"));
    c.modelo = n->texto(QStringLiteral("nfmodelo")).trimmed();
    if (c.modelo.isEmpty()) c.modelo = QStringLiteral("55");
    c.tipoFrete = n->texto(QStringLiteral("nftipofrete")).trimmed();
    if (c.tipoFrete.isEmpty()) c.tipoFrete = QStringLiteral("C");
    c.cadastro = comoNova ? DataHoraServidor() : n->dataHora(QStringLiteral("nfcadhorario"));
    c.usuarioCadastro = comoNova ? ParceiroUsuarioLogado : n->inteiro(QStringLiteral("nfcadusuparcod"));
    c.observacao = n->texto(QStringLiteral("nfobs"));
    c.centroCusto = comoNova ? centroCusto : n->inteiro(QStringLiteral("nf_cc_id"));
    c.conta = comoNova ? conta : n->inteiro(QStringLiteral("nf_conta_id"));
    c.ufSaida = n->texto(QStringLiteral("nfufsigla")).trimmed();
    c.municipioSaida = n->inteiro(QStringLiteral("nfmuncod"));
    c.pedido = n->inteiro(QStringLiteral("nfpccod"));
    // Kept for an edited invoice alone; a duplicate has no saved row whose alteration time could
    // matter.
    if (!comoNova && !n->nulo(QStringLiteral("nfalthorario"))) c.alteracao = n->dataHora(QStringLiteral("nfalthorario"));
    auto itens = AbrirConsulta(QStringLiteral("select * from nfi where nfinfcod = :0 order by nfiseq, nficod"), nfcod);
    // The header goes in before the items because GravarItem needs it. All of it is one
    // transaction, so a failure on any item brings back the copy that was there before.
    TControleTransacao::Executar(this, [&] {
        Descartar();
        GravarCabecalho(c);
        for (itens->primeiro(); !itens->eof(); itens->proximo()) {
            TItemOutraNota i = lerItemOutraNota(*itens);
            // a duplicate is a new invoice: its stock is still to be posted
            if (comoNova) i.estoqueMovimentado = false;
            GravarItem(i);
        }
    });
}
