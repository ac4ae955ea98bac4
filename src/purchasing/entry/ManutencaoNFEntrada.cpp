/*
 * Loads an entered invoice into editable maps, checks the corrections typed there and writes back
 * the columns that differ. Carregar fills the header and item maps and keeps a second copy of both
 * as read; item edits go through DefinirItem, header edits straight into Cabecalho. Gravar first
 * runs conferir, which refuses bad data by throwing and also rewrites the model, the key and the
 * totals, then compares the two copies to build its updates inside one transaction. Carregar must
 * have succeeded before Gravar. The column lists drive the selects, the edit permission and the
 * updates.
 */
#include "purchasing/entry/ManutencaoNFEntrada.h"

#include "framework/business/OperacaoFiscal.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "purchasing/entry/ConferenciaChaveTotais.h"
#include "purchasing/entry/LancamentoEntrada.h"

#include <QDateTime>

namespace {

// Columns read from nf, which become the keys of Cabecalho. conferir and Gravar look values up by
// these names, and a name missing here would give them an invalid QVariant, not an error.
const QStringList kColunasCabecalhoMan = {
    QStringLiteral("nfcod"),      QStringLiteral("nfempparcod"), QStringLiteral("nfparcod"),    QStringLiteral("nfnum"),       QStringLiteral("nfserie"),
    QStringLiteral("nfsta"),      QStringLiteral("nfdtemi"),     QStringLiteral("nfdtsai"),     QStringLiteral("nfcadhorario"), QStringLiteral("nfopnfcod"),
    QStringLiteral("nftipoemissao"), QStringLiteral("nfmodelo"), QStringLiteral("nfvl"),        QStringLiteral("nfvlpro"),     QStringLiteral("nfbcicms"),
    QStringLiteral("nfvlicms"),   QStringLiteral("nfbcicmsst"),  QStringLiteral("nfvlicmsst"),  QStringLiteral("nfvlfrete"),   QStringLiteral("nfvlseguro"),
    QStringLiteral("nfvldesc"),   QStringLiteral("nfvloutrasdesp"), QStringLiteral("nfvlipi"),  QStringLiteral("nfvlisento"),  QStringLiteral("nfvloutros"),
    QStringLiteral("nftipofrete"), QStringLiteral("nfpesobruto"), QStringLiteral("nfpesoliq"),  QStringLiteral("nfvol"),       QStringLiteral("nftranspcod"),
    QStringLiteral("nfespecievolume")};

// Header columns that Gravar compares and writes. A change made in Cabecalho to nfnum, for
// instance, is not stored. nfvlpro is listed, yet conferir replaces whatever was typed in it with
// the items' sum.
const QStringList kCabecalhoEditavelMan = {
    QStringLiteral("nfdtemi"),   QStringLiteral("nfdtsai"),    QStringLiteral("nfcadhorario"), QStringLiteral("nfparcod"),   QStringLiteral("nfpesoliq"),
    QStringLiteral("nfpesobruto"), QStringLiteral("nfespecievolume"), QStringLiteral("nfvol"),  QStringLiteral("nfbcicms"),   QStringLiteral("nfvlicms"),
    QStringLiteral("nfvlfrete"), QStringLiteral("nfvlipi"),    QStringLiteral("nfbcicmsst"),   QStringLiteral("nfvlicmsst"), QStringLiteral("nfvlpro"),
    QStringLiteral("nftranspcod")};

// Keys of an item's maps. proref and prodes come from pro and estaprovcredicms from est, so
// Carregar gives those three their own table prefix; a column from a further table would need the
// same there.
const QStringList kColunasItemMan = {
    QStringLiteral("nficod"),        QStringLiteral("nfiprocod"),      QStringLiteral("nfiuvecod"),       QStringLiteral("proref"),
    QStringLiteral("prodes"),        QStringLiteral("nfiqtde"),        QStringLiteral("nfiuvemult"),      QStringLiteral("nfivl"),
    QStringLiteral("nfivldesc"),     QStringLiteral("nfiaprovcredicms"), QStringLiteral("estaprovcredicms"), QStringLiteral("nficfopcod"),
    QStringLiteral("nficsosncod"),   QStringLiteral("nficstcod"),      QStringLiteral("nfibcicms"),       QStringLiteral("nfialiqicms"),
    QStringLiteral("nfivlicms"),     QStringLiteral("nfibcicmsst"),    QStringLiteral("nfivlicmsst"),     QStringLiteral("nficstpiscofinscod"),
    QStringLiteral("nfibcpis"),      QStringLiteral("nfialiqpis"),     QStringLiteral("nfibcqtpis"),      QStringLiteral("nfivlpautapis"),
    QStringLiteral("nfivlpis"),      QStringLiteral("nfibccofins"),    QStringLiteral("nfialiqcofins"),   QStringLiteral("nfibcqtcofins"),
    QStringLiteral("nfivlpautacofins"), QStringLiteral("nfivlcofins"), QStringLiteral("nficstipicod"),    QStringLiteral("nfialiqipi"),
    QStringLiteral("nfivlipi"),      QStringLiteral("nfivlisento"),    QStringLiteral("nfivloutros"),     QStringLiteral("nfivldespnrat"),
    QStringLiteral("nfivldesprat"),  QStringLiteral("nfivlfrete"),     QStringLiteral("nfivlseguro"),     QStringLiteral("nficbenef"),
    QStringLiteral("nfivloutrasdesp")};

// Both the permission list of DefinirItem and the columns Gravar compares. Discount, insurance and
// other expenses are left out, so they stay as read, though they still enter the invoice total in
// conferir.
const QStringList kItemEditavelMan = {
    QStringLiteral("nfivl"),        QStringLiteral("nfiaprovcredicms"), QStringLiteral("nficfopcod"),  QStringLiteral("nficsosncod"),
    QStringLiteral("nficstcod"),    QStringLiteral("nfibcicms"),      QStringLiteral("nfialiqicms"),   QStringLiteral("nfivlicms"),
    QStringLiteral("nfibcicmsst"),  QStringLiteral("nfivlicmsst"),    QStringLiteral("nficstpiscofinscod"), QStringLiteral("nfibcpis"),
    QStringLiteral("nfialiqpis"),   QStringLiteral("nfibcqtpis"),     QStringLiteral("nfivlpautapis"), QStringLiteral("nfivlpis"),
    QStringLiteral("nfibccofins"),  QStringLiteral("nfialiqcofins"),  QStringLiteral("nfibcqtcofins"), QStringLiteral("nfivlpautacofins"),
    QStringLiteral("nfivlcofins"),  QStringLiteral("nficstipicod"),   QStringLiteral("nfialiqipi"),    QStringLiteral("nfivlipi"),
    QStringLiteral("nfivlisento"),  QStringLiteral("nfivloutros"),    QStringLiteral("nfivldespnrat"), QStringLiteral("nfivlfrete"),
    QStringLiteral("nficbenef")};

// Decides by prefix which columns are handled as Decimal: "nfivl" covers nfivl, nfivlicms and
// nfivlpautapis alike. A text column added later must not start with one of these prefixes, or it
// would be parsed as a number.
bool ehNumeroMan(const QString &c)
{
    for (const char *p : {"nfivl", "nfibc", "nfialiq", "nfiqtde", "nfiuvemult", "nfvl", "nfbc", "nfpeso", "nfvol"})
        if (c.startsWith(QLatin1String(p))) return true;
    return false;
}

// Whole-number columns, matched by full name. nficstcod and nficsosncod are not among them, so
// what is typed there stays text and a leading zero survives: "060" does not become 60.
bool ehInteiroMan(const QString &c)
{
    return c == QLatin1String("nficfopcod") || c == QLatin1String("nfparcod") || c == QLatin1String("nftranspcod") || c == QLatin1String("nfnum") ||
           c == QLatin1String("nfopnfcod") || c == QLatin1String("nfiprocod") || c == QLatin1String("nfiuvecod") || c == QLatin1String("nficod");
}

// Gives a column the type the rest of the class works with: Decimal, int, trimmed text, or the
// type the query returned for what remains.
QVariant lerMan(const TConsulta &c, const QString &coluna)
{
    if (ehNumeroMan(coluna)) return QVariant::fromValue(c.decimal(coluna));
    const QVariant v = c.valor(coluna);
    // A null turns into 0 or an empty text, so a text field that was null and is left blank
    // compares equal in mudouMan and is not written.
    if (v.isNull()) return ehInteiroMan(coluna) ? QVariant(0) : QVariant(QString());
    if (ehInteiroMan(coluna)) return ValorInteiro(v);
    if (v.typeId() == QMetaType::QString) return v.toString().trimmed();
    return v;
}

// Brings a typed value to the type lerMan gives the same column, so that mudouMan compares like
// with like. In an integer column, text that is not a whole number becomes 0, which is what
// QString::toInt returns on failure.
QVariant textoParaColunaMan(const QString &coluna, const QVariant &valor)
{
    if (ehNumeroMan(coluna)) return valor.typeId() == qMetaTypeId<Decimal>() ? valor : QVariant::fromValue(TextoParaValor(valor.toString()));
    if (ehInteiroMan(coluna)) return valor.toString().trimmed().toInt();
    return valor.toString().trimmed();
}

// As soon as one side is a Decimal both are compared as Decimal, so a difference of type alone
// does not count as a change of amount.
bool mudouMan(const QVariant &a, const QVariant &b)
{
    if (a.typeId() == qMetaTypeId<Decimal>() || b.typeId() == qMetaTypeId<Decimal>()) return ValorDecimal(a) != ValorDecimal(b);
    return a != b;
}

} // namespace

// Empresa filters the select in Carregar and the locking select in Gravar, so it must keep its
// value between the two calls. Funcionario is the user stamped on the rows written.
TManutencaoNFEntrada::TManutencaoNFEntrada() : Empresa(EmpresaAtual), Funcionario(ParceiroUsuarioLogado) {}

const QStringList &TManutencaoNFEntrada::ColunasCabecalhoEditaveis() { return kCabecalhoEditavelMan; }
const QStringList &TManutencaoNFEntrada::ColunasItemEditaveis() { return kItemEditavelMan; }

QString TManutencaoNFEntrada::SqlBusca()
{
    // The code is matched as text, so the pattern "12%" finds 12, 120 and 1234. The order is
    // textual as well: descending, 99 comes before 100. The left join keeps a supplier that has no
    // city.
    return QStringLiteral("select nfcod,nfnum as Número,cast(nfserie as varchar(4)) as Série,nfparcod as CódForn,pardes as Fornecedor,parfan as Fantasia,"
                          "nfcadhorario as DtEmissão,nfvl as Valor,cast(mundes||'-'||munufsigla as varchar(40)) as Município from nf "
                          "join par on cast(nfcod as varchar(100)) like :0 and nfempparcod = :1 and parcod=nfparcod "
                          "join opnf on opnfcod=nfopnfcod and opnfnat='E' and nfsta<>'EX' "
                          "left join mun on muncod = parmuncod order by cast(nfcod as varchar(100)) desc limit 200");
}

bool TManutencaoNFEntrada::Carregar(int nfcod)
{
    Cabecalho.clear();
    Itens.clear();
    // Zero marks that nothing is loaded. It is set before the query, so after a failed load Gravar
    // refuses to run instead of saving over the invoice loaded earlier.
    m_nfcod = 0;
    auto c = AbrirConsulta(QStringLiteral("select ") + kColunasCabecalhoMan.join(QStringLiteral(", ")) +
                               QStringLiteral(", coalesce(nfobs, '') as nfobs from nf join opnf on opnfcod = nfopnfcod and opnfnat = 'E' "
                                              "where nfcod = :0 and nfempparcod = :1 and nfsta <> 'EX'"),
                           {nfcod, Empresa});
    if (c->vazia()) return false;
    m_nfcod = nfcod;
    for (const QString &col : kColunasCabecalhoMan) Cabecalho.insert(col, lerMan(*c, col));
    // The baseline for Gravar's comparison, taken before anyone can edit. Observacao, Chave and
    // Modelo are held outside this map.
    CabecalhoOriginal = Cabecalho;
    Observacao = c->texto(QStringLiteral("nfobs"));
    // The text must begin with the two-character model code, because conferir copies those
    // characters back into nfmodelo.
    Modelo = Cabecalho.value(QStringLiteral("nfmodelo")).toString().trimmed() == QLatin1String("55") ? QStringLiteral("55 - NFe")
                                                                                                    : QStringLiteral("01 - Formulário");
    Chave = ValorTexto(SelecionarValor(QStringLiteral("select nfechave from nfe where nfenfcod = :0"), nfcod)).trimmed();
    // Descriptions for display, read below by position, so the select list and the assignments
    // must keep the same order. In SQL a null operand makes the whole || null, so a city without a
    // state gives an empty text, not a dangling hyphen.
    auto d = AbrirConsulta(QStringLiteral("select coalesce(p.parcnpjcpf, ''), coalesce(p.pardes, ''), coalesce(p.parfan, ''), "
                                          "coalesce(m.mundes || '-' || m.munufsigla, ''), coalesce(o.opnfdes, ''), "
                                          "coalesce((select t.parfan from par t where t.parcod = n.nftranspcod), '') "
                                          "from nf n left join par p on p.parcod = n.nfparcod left join mun m on m.muncod = p.parmuncod "
                                          "left join opnf o on o.opnfcod = n.nfopnfcod where n.nfcod = :0"),
                           nfcod);
    FornecedorCNPJ = ValorTexto(d->valor(0));
    FornecedorNome = ValorTexto(d->valor(1));
    FornecedorFantasia = ValorTexto(d->valor(2));
    FornecedorMunicipio = ValorTexto(d->valor(3));
    OperacaoDes = ValorTexto(d->valor(4));
    TransportadoraDes = ValorTexto(d->valor(5));
    QStringList colunas;
    // Qualified names are needed in the select because three tables are joined; the values are
    // then read back by their bare names.
    for (const QString &col : kColunasItemMan)
        colunas << (col == QLatin1String("proref") || col == QLatin1String("prodes") ? QStringLiteral("pro.") + col
                    : col == QLatin1String("estaprovcredicms")                       ? QStringLiteral("est.") + col
                                                                                      : QStringLiteral("nfi.") + col);
    // The left joins keep an item whose product or est row is missing. est is matched by company
    // as well as product, otherwise an item could be repeated once per company.
    auto i = AbrirConsulta(QStringLiteral("select ") + colunas.join(QStringLiteral(", ")) +
                               QStringLiteral(" from nfi left join pro on pro.procod = nfi.nfiprocod "
                                              "left join est on est.estprocod = nfi.nfiprocod and est.estempparcod = nfi.nfinfempparcod "
                                              "where nfi.nfinfcod = :0 order by nfi.nfiseq nulls last, nfi.nficod"),
                           nfcod);
    for (i->primeiro(); !i->eof(); i->proximo()) {
        TItemManutencaoNFEntrada it;
        for (const QString &col : kColunasItemMan) it.valores.insert(col, lerMan(*i, col));
        it.nficod = it.valores.value(QStringLiteral("nficod")).toInt();
        // Copied only after all columns are in, so both maps start out equal and an untouched item
        // produces no update.
        it.originais = it.valores;
        Itens.push_back(it);
    }
    return true;
}

// Stores one typed value and recalculates nothing: a new nfibcpis leaves nfivlpis as it was. On
// refusal the item keeps its former value.
QString TManutencaoNFEntrada::DefinirItem(int indice, const QString &coluna, const QVariant &valor)
{
    // The index is tested for negatives here because the cast to size_t below would turn -1 into a
    // huge position.
    if (indice < 0 || indice >= int(Itens.size()) || !kItemEditavelMan.contains(coluna)) return QStringLiteral("Campo somente leitura.");
    if (coluna == QLatin1String("nfiaprovcredicms")) {
        // Blanks around the letter are accepted, but lower case is not: " S " passes and is stored
        // as "S", while "s" is refused.
        const QString t = valor.toString().trimmed();
        if (t != QLatin1String("S") && t != QLatin1String("N")) return QStringLiteral("Valor inválido para o campo. Informe \"S\" ou \"N\"!");
    }
    Itens[size_t(indice)].valores[coluna] = textoParaColunaMan(coluna, valor);
    return QString();
}

// A positive base selects the percentage: rate 2 on a base of 150 gives 2 / 100 * 150 = 3.
// Otherwise the amount per unit applies: 0.05 on a quantity of 120 gives 6. The result is neither
// rounded nor stored here.
Decimal TManutencaoNFEntrada::CalcularPis(const QVariantMap &i)
{
    const Decimal bc = ValorDecimal(i.value(QStringLiteral("nfibcpis")));
    if (bc > Decimal()) return ValorDecimal(i.value(QStringLiteral("nfialiqpis"))) / Decimal(100) * bc;
    return ValorDecimal(i.value(QStringLiteral("nfivlpautapis"))) * ValorDecimal(i.value(QStringLiteral("nfibcqtpis")));
}

// Same choice as CalcularPis, made on the COFINS base alone, so one item may use the percentage
// for one tax and the amount per unit for the other.
Decimal TManutencaoNFEntrada::CalcularCofins(const QVariantMap &i)
{
    const Decimal bc = ValorDecimal(i.value(QStringLiteral("nfibccofins")));
    if (bc > Decimal()) return ValorDecimal(i.value(QStringLiteral("nfialiqcofins"))) / Decimal(100) * bc;
    return ValorDecimal(i.value(QStringLiteral("nfivlpautacofins"))) * ValorDecimal(i.value(QStringLiteral("nfibcqtcofins")));
}

// Sums the current values, edits included. With no items the result is a default Decimal.
Decimal TManutencaoNFEntrada::SomaItens(const QString &coluna) const
{
    Decimal s;
    for (const auto &i : Itens) s += ValorDecimal(i.valores.value(coluna));
    return s;
}

// Not a pure check: it changes Cabecalho and Chave on the way, and those changes remain if a later
// check throws.
void TManutencaoNFEntrada::conferir()
{
    const auto h = [this](const char *c) { return Cabecalho.value(QLatin1String(c)); };
    const int operacao = h("nfopnfcod").toInt();
    if (operacao <= 0) throw ErroCaixaEntrada(QStringLiteral("Informe a operação da nota fiscal."), QStringLiteral("nfopnfcod"));
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(operacao, op);
    // the party in the register of its role: a customer return's is a customer
    const int parceiro = h("nfparcod").toInt();
    // nfparcod can be edited, so the party is looked up again at save time. Type "DC" searches
    // cli, other types search forn.
    const bool cliente = op.tipoOperacao.trimmed() == QLatin1String("DC");
    if (!ExisteRegistro(cliente ? QStringLiteral("select 1 from cli where cliparcod = :0") : QStringLiteral("select 1 from forn where forparcod = :0"),
                        parceiro))
        throw ErroCaixaEntrada((cliente ? QStringLiteral("Cliente não cadastrado: ") : QStringLiteral("Fornecedor não cadastrado: ")) +
                                   QString::number(parceiro),
                               QStringLiteral("nfparcod"));
    // Set here so that Gravar finds a changed model when it compares nfmodelo with the original.
    Cabecalho[QStringLiteral("nfmodelo")] = Modelo.left(2);
    // Works on a copy, so a key that skips this block, as with model 01, stays exactly as typed.
    QString semBrancos = Chave;
    semBrancos.remove(QLatin1Char(' '));
    if (op.status.trimmed() != QLatin1String("G") && Modelo.left(2) == QLatin1String("55") && !semBrancos.isEmpty()) {
        // The limit applies before separators are dropped: 44 digits with 10 dots or hyphens make
        // 54 characters and pass.
        if (semBrancos.size() > 55) throw ErroCaixaEntrada(QStringLiteral("Informe a chave da nota fiscal."), QStringLiteral("nfechave"));
        QString digitos;
        for (QChar ch : semBrancos)
            if (ch.isDigit()) digitos += ch;
        // The digits alone replace the typed key, and this is the form Gravar stores.
        Chave = digitos;
        ConferirChaveNumeroSerie(Chave, h("nfnum").toInt(), h("nfserie").toString());
    }
    // The limit for both dates is the server's day, so a wrong clock on the workstation does not
    // decide.
    const QDateTime agora = DataHoraServidor();
    // A null date was read as an empty text, which converts to an invalid QDate; the checks below
    // skip it.
    const QDate emissao = h("nfdtemi").toDate(), saida = h("nfdtsai").toDate();
    // Equal dates pass. After this test the distance computed further down cannot be negative.
    if (emissao.isValid() && saida.isValid() && saida < emissao)
        throw ErroCaixaEntrada(QStringLiteral("Data de emissão não pode ser posterior à data de saída."), QStringLiteral("nfdtemi"));
    if (emissao.isValid() && emissao > agora.date())
        throw ErroCaixaEntrada(QStringLiteral("Data de emissão não pode ser posterior à data atual."), QStringLiteral("nfdtemi"));
    if (saida.isValid() && saida > agora.date())
        throw ErroCaixaEntrada(QStringLiteral("A data de saída não pode ser posterior à data atual."), QStringLiteral("nfdtsai"));
    if (emissao.isValid() && saida.isValid()) {
        const qint64 d = emissao.daysTo(saida);
        // Without a handler the answer counts as yes and the save goes on.
        const auto perguntar = [this](const QString &t) { return !Perguntar || Perguntar(t); };
        // Issued on the 10th, an exit on the 21st is 11 days away and gets the first question; the
        // 18th to the 20th, 8 to 10 days, get the second; up to the 17th nothing is asked.
        if (d >= 11) {
            if (!perguntar(QStringLiteral("A data de saída não pode exceder em mais de 10(dez) dias a data de emissão! Deseja lançar mesmo assim?")))
                throw Abortar();
        } else if (d > 7) {
            if (!perguntar(QStringLiteral("A data de saída pode estar errada. Ela supera em 7(sete) dias a data de emissão. Deseja continuar?")))
                throw Abortar();
        }
    }
    // the product and invoice totals rebuilt from the items
    Decimal vl;
    for (const auto &i : Itens) {
        const auto v = [&i](const char *c) { return ValorDecimal(i.valores.value(QLatin1String(c))); };
        // nfivl is already the line's value, so quantity does not enter. With 100 of product, 10
        // freight, 5 ICMS ST, 8 IPI, 2 other expenses and 5 discount, the item adds 120. The
        // item's own ICMS, PIS and COFINS are not added.
        vl += v("nfivl") + v("nfivlfrete") + v("nfivlseguro") + v("nfivlicmsst") + v("nfivlipi") + v("nfivloutrasdesp") - v("nfivldesc");
    }
    // Must precede the comparison below, which reads nfvlpro back from Cabecalho.
    Cabecalho[QStringLiteral("nfvlpro")] = QVariant::fromValue(SomaItens(QStringLiteral("nfivl")));
    Cabecalho[QStringLiteral("nfvl")] = QVariant::fromValue(vl);
    // Header column, item column and the label for messages. The labels go through fromUtf8, the
    // column names through QLatin1String, so the names must stay plain ASCII.
    static const char *const pares[][3] = {{"nfvlpro", "nfivl", "Vl Produtos"},          {"nfbcicms", "nfibcicms", "BC. ICMS"},
                                           {"nfvlicms", "nfivlicms", "Vl. ICMS"},        {"nfbcicmsst", "nfibcicmsst", "BC ICMS ST"},
                                           {"nfvlicmsst", "nfivlicmsst", "Vl. ICMS ST"}, {"nfvlfrete", "nfivlfrete", "Vl. Frete"},
                                           {"nfvlseguro", "nfivlseguro", "Vl. Seguro"},  {"nfvldesc", "nfivldesc", "Vl. Desconto"},
                                           {"nfvlipi", "nfivlipi", "Vl. IPI"},           {"nfvlisento", "nfivlisento", "Vl. Isento"}};
    std::vector<TTotalCabecalhoItens> totais;
    for (const auto &p : pares)
        totais.push_back({QLatin1String(p[0]), QString::fromUtf8(p[2]), ValorDecimal(Cabecalho.value(QLatin1String(p[0]))), SomaItens(QLatin1String(p[1]))});
    ConferirTotaisCabecalho(totais);
}

void TManutencaoNFEntrada::Gravar()
{
    // Holds after a failed Carregar as well as before the first one.
    if (m_nfcod <= 0) throw Excecao(QStringLiteral("Selecione a nota fiscal."));
    // Runs before the transaction, so no row lock is held while the user answers a question, and
    // before the comparison, which needs the rebuilt totals and model.
    conferir();
    TControleTransacao::Executar(this, [&] {
        // The row is locked until the transaction ends, so its status cannot change between this
        // test and the updates. nfnum and nfserie from this result are used again if a row has to
        // be inserted in nfe.
        auto n = AbrirConsulta(QStringLiteral("select nfsta, nfnum, nfserie, nfparcod from nf where nfcod = :0 and nfempparcod = :1 for update"),
                               {m_nfcod, Empresa});
        // The status is tested again because the invoice may have been excluded since Carregar
        // read it.
        if (n->vazia() || n->texto(QStringLiteral("nfsta")).trimmed() == QLatin1String("EX"))
            throw Excecao(QStringLiteral("Esta Nota Fiscal já foi excluída!"));
        // the header: the changed columns, the totals, the model, the notes, who and when
        QString sql = QStringLiteral("update nf set nfaltusuparcod = :0, nfalthorario = localtimestamp, nfobs = :1");
        // Placeholders are numbered by the list's size just before a value is appended, so text
        // and values must grow together. If nfdtemi and nfvl changed, they become :2 and :3 and
        // nfcod becomes :4.
        QVariantList a{Funcionario, Observacao};
        QStringList colunas = kCabecalhoEditavelMan;
        // These two are not open to typing, but conferir sets them. The addition goes to a local
        // copy, leaving the shared list as it is.
        colunas << QStringLiteral("nfvl") << QStringLiteral("nfmodelo");
        for (const QString &c : colunas) {
            if (!mudouMan(Cabecalho.value(c), CabecalhoOriginal.value(c))) continue;
            sql += QStringLiteral(", ") + c + QStringLiteral(" = :") + QString::number(a.size());
            a << Cabecalho.value(c);
        }
        sql += QStringLiteral(" where nfcod = :") + QString::number(a.size());
        a << m_nfcod;
        // Runs even when no column changed, since the notes, the user and the time are written on
        // each save.
        ExecutarComando(sql, a);
        for (const auto &i : Itens) {
            QString s = QStringLiteral("update nfi set nfialtusuparcod = :0, nfialthorario = localtimestamp");
            QVariantList b{Funcionario};
            for (const QString &c : kItemEditavelMan) {
                if (!mudouMan(i.valores.value(c), i.originais.value(c))) continue;
                s += QStringLiteral(", ") + c + QStringLiteral(" = :") + QString::number(b.size());
                b << i.valores.value(c);
            }
            // With nothing but the user in the list no column of this item changed, so its row
            // keeps its earlier user and time.
            if (b.size() == 1) continue;
            // With one changed column the list holds two values, so nficod is :2 and nfinfcod is
            // :3. The second condition confines the update to this invoice.
            s += QStringLiteral(" where nficod = :") + QString::number(b.size()) + QStringLiteral(" and nfinfcod = :") + QString::number(b.size() + 1);
            b << i.nficod << m_nfcod;
            ExecutarComando(s, b);
        }
        // the NF-e key typed is kept: an invoice without its NF-e row gets one
        if (ExecutarComando(QStringLiteral("update nfe set nfechave = :0 where nfenfcod = :1"), {Chave, m_nfcod}) == 0 && !Chave.isEmpty())
            ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod, nfecadusuparcod, nfecadhorario, "
                                           "nfechave) values (:0, :1, :2, :3, :4, :5, localtimestamp, :6)"),
                            {m_nfcod, Empresa, n->inteiro(QStringLiteral("nfnum")), n->texto(QStringLiteral("nfserie")).trimmed(),
                             Cabecalho.value(QStringLiteral("nfparcod")).toInt(), Funcionario, Chave});
    });
    // Reached only if the transaction did not throw. After a failure the old baseline stays, so a
    // new attempt still sees the same changes; after a success the next save writes just what
    // changed since.
    CabecalhoOriginal = Cabecalho;
    for (auto &i : Itens) i.originais = i.valores;
}
