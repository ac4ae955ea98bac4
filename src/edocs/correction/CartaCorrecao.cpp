/*
 * Records correction letters for invoices and service documents: it loads a document as current
 * and new values, writes the new ones to the tables and stores a numbered letter with one line per
 * correction. The state from Carregar goes to ChecarAntesGravar and then to Gravar, which does not
 * run that check itself. MontarLinhas decides what the letter says, while Gravar repeats the same
 * comparisons to update the data, so a change to one needs the same change in the other. Both
 * document kinds share the code through a table of names put into SQL templates.
 */
#include "edocs/correction/CartaCorrecao.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/output/RelatorioJasper.h"

namespace {

// Table and column names of one document kind. docDes is no template mark: MontarLinhas writes it
// as the description of the OBS line.
struct TabelasCartaCorrecao {
    const char *doc, *chave, *parceiro, *frete, *obs, *itens, *itemChave, *itemDoc, *itemCodigo, *itemCfop,
        *cartaDoc, *docDes;
};

const TabelasCartaCorrecao &TabelasDaCarta(DocumentoCarta documento)
{
    static const TabelasCartaCorrecao nota{"nf", "nfcod", "nfparcod", "nftipofrete", "nfobs", "nfi", "nficod", "nfinfcod",
                                   "nfiprocod", "nficfopcod", "nfccenfcod", "nf"};
    static const TabelasCartaCorrecao servico{"serv", "servcod", "servcliparcod", "servtipofrete", "servobs", "servi",
                                      "servicod", "serviservcod", "serviproservcod", "servicfopcod", "nfcceservcod",
                                      "serv"};
    return documento == DocumentoCarta::NotaFiscal ? nota : servico;
}

// Fills the {name} marks of a template with identifiers from the constant tables above; values
// stay out of it and are bound as :0, :1 and so on. A new mark needs a field in the struct and a
// replace here, or it reaches the database as written.
QString SqlDaCarta(const char *modelo, const TabelasCartaCorrecao &t)
{
    QString s = QString::fromUtf8(modelo);
    s.replace(QStringLiteral("{doc}"), QLatin1String(t.doc));
    s.replace(QStringLiteral("{chave}"), QLatin1String(t.chave));
    s.replace(QStringLiteral("{parceiro}"), QLatin1String(t.parceiro));
    s.replace(QStringLiteral("{frete}"), QLatin1String(t.frete));
    s.replace(QStringLiteral("{obs}"), QLatin1String(t.obs));
    s.replace(QStringLiteral("{itens}"), QLatin1String(t.itens));
    s.replace(QStringLiteral("{itemchave}"), QLatin1String(t.itemChave));
    s.replace(QStringLiteral("{itemdoc}"), QLatin1String(t.itemDoc));
    s.replace(QStringLiteral("{itemcodigo}"), QLatin1String(t.itemCodigo));
    s.replace(QStringLiteral("{itemcfop}"), QLatin1String(t.itemCfop));
    s.replace(QStringLiteral("{cartadoc}"), QLatin1String(t.cartaDoc));
    return s;
}

// Any letter but "C", the empty one included, reads as "FOB", so a loaded document has a current
// freight text.
QString FreteTextoCarta(const QString &letra) { return letra == QStringLiteral("C") ? QStringLiteral("CIF") : QStringLiteral("FOB"); }

// "CIF" -> "C", anything else -> "F"
QString FreteLetraCarta(const QString &texto) { return texto == QStringLiteral("CIF") ? QStringLiteral("C") : QStringLiteral("F"); }

// Compares as numbers when both sides parse, so "060" equals "60" and leading zeros alone make no
// correction. If either side is empty or not a number, the trimmed texts are compared, so "" and
// "0" differ.
bool MesmoNumeroCarta(const QString &a, const QString &b)
{
    bool okA = false, okB = false;
    const qlonglong na = a.trimmed().toLongLong(&okA), nb = b.trimmed().toLongLong(&okB);
    if (okA && okB)
        return na == nb;
    return a.trimmed() == b.trimmed();
}

// The header fields in the order of the letter's lines: kind, description, the member.
struct CampoEnderecoCarta {
    // colunaCli and colunaPar name the same field in cli and in par. The member pointer lets one
    // loop compare, save or reload the address fields without a branch for each.
    const char *tipo, *descricao, *colunaCli, *colunaPar;
    QString CamposCarta::*membro;
};
const CampoEnderecoCarta kEnderecoCarta[] = {
    {"ENDERECO_DESTINATARIO", "No campo Endereço do destinatário, onde se lê: ", "cliruaent", "parrua", &CamposCarta::endereco},
    {"BAIRRO_DESTINATARIO", "No campo Bairro do destinatário, onde se lê: ", "clibaient", "parbai", &CamposCarta::bairro},
    {"CEP_DESTINATARIO", "No campo CEP do destinatário, onde se lê: ", "clicepent", "parcep", &CamposCarta::cep},
    {"FONE_DESTINATARIO", "No campo Fone do destinatário, onde se lê: ", "clifoneent", "parfone", &CamposCarta::fone},
};

// The description joins both values into one sentence, such as "Produto:15. No campo CFOP, onde se
// lê: 5102 leia-se: 6102".
LinhaCarta LinhaDaCarta(const QString &tipo, const QString &des, int cod, const QString &antes, const QString &depois,
                 const QString &prefixo)
{
    return {tipo, des, cod, antes, depois, prefixo + antes + QStringLiteral(" leia-se: ") + depois};
}

// An empty new value means that the field is not corrected, so a letter cannot blank a field.
bool MudouNaCarta(const QString &atual, const QString &novo) { return !novo.isEmpty() && novo != atual; }

} // namespace

namespace CartaCorrecao {

// Works on the state alone, without the database. The order of the pushes is the order of the
// letter, because Gravar numbers the lines from it.
std::vector<LinhaCarta> MontarLinhas(const EstadoCarta &e)
{
    const TabelasCartaCorrecao &t = TabelasDaCarta(e.documento);
    const QString cliente = QStringLiteral("cliente");
    std::vector<LinhaCarta> linhas;
    for (const CampoEnderecoCarta &c : kEnderecoCarta)
        if (MudouNaCarta(e.atuais.*c.membro, e.novos.*c.membro))
            linhas.push_back(LinhaDaCarta(QLatin1String(c.tipo), cliente, e.parceiro, e.atuais.*c.membro, e.novos.*c.membro,
                                   QString::fromUtf8(c.descricao)));
    // Freight counts as soon as a new value is present, even one equal to the current value;
    // Gravar uses the same test. left(1) turns "CIF" into "C" and "FOB" into "F", the letters
    // Carregar expects when it reads the line back.
    if (!e.novos.tipoFrete.isEmpty())
        linhas.push_back(LinhaDaCarta(QStringLiteral("TIPO_FRETE"), QStringLiteral("nf"), e.codigo, e.atuais.tipoFrete.left(1),
                               e.novos.tipoFrete.left(1), QStringLiteral("No campo Tipo de Frete, onde se lê: ")));
    if (MudouNaCarta(e.atuais.razao, e.novos.razao))
        linhas.push_back(LinhaDaCarta(QStringLiteral("RAZAO"), cliente, e.parceiro, e.atuais.razao, e.novos.razao,
                               QStringLiteral("No campo Razão Social, onde se lê: ")));
    if (MudouNaCarta(e.atuais.fantasia, e.novos.fantasia))
        linhas.push_back(LinhaDaCarta(QStringLiteral("FANTASIA"), cliente, e.parceiro, e.atuais.fantasia, e.novos.fantasia,
                               QStringLiteral("No campo Fantasia, onde se lê: ")));
    if (MudouNaCarta(e.atuais.obs, e.novos.obs))
        linhas.push_back(LinhaDaCarta(QStringLiteral("OBS"), QLatin1String(t.docDes), e.codigo, e.atuais.obs, e.novos.obs,
                               QStringLiteral("No campo observação, onde se lê: ")));
    const bool nota = e.documento == DocumentoCarta::NotaFiscal;
    const QString prefixoItem = nota ? QStringLiteral("Produto:") : QStringLiteral("Serviço:");
    const QString itemDes = nota ? QStringLiteral("nfi") : QStringLiteral("servi");
    // i.codigo is the product or service code, not the item's key, so a document with product 15
    // twice can yield two lines with the same code. Carregar has to tell them apart again.
    for (const ItemCarta &i : e.itens) {
        // A cfopNovo of 0 means that no new CFOP was given.
        if (i.cfopNovo > 0 && i.cfopNovo != i.cfopAtual)
            linhas.push_back(LinhaDaCarta(QStringLiteral("CFOP"), itemDes, i.codigo, QString::number(i.cfopAtual),
                                   QString::number(i.cfopNovo),
                                   prefixoItem + QString::number(i.codigo) + QStringLiteral(". No campo CFOP, onde se lê: ")));
        if (nota && !i.cstNovo.isEmpty() && !MesmoNumeroCarta(i.cstNovo, i.cstAtual))
            linhas.push_back(LinhaDaCarta(QStringLiteral("CST_ICMS"), itemDes, i.codigo, i.cstAtual, i.cstNovo,
                                   prefixoItem + QString::number(i.codigo) + QStringLiteral(". No campo CST ICMS, onde se lê: ")));
    }
    return linhas;
}

// Reads the document and its items, then lays the latest letter over them, with the values before
// the correction in atuais and the corrected ones in novos. MontarLinhas can then build those
// corrections again from the loaded state.
EstadoCarta Carregar(DocumentoCarta documento, int codigo)
{
    const TabelasCartaCorrecao &t = TabelasDaCarta(documento);
    EstadoCarta e;
    e.documento = documento;
    e.codigo = codigo;
    // The address comes from cli when the partner has a row there and from par otherwise, the same
    // choice Gravar makes when it writes. The left join with coalesce still gives the document,
    // with empty texts, if no address row matches.
    auto doc = AbrirConsulta(
        SqlDaCarta("select {parceiro}, coalesce(ende.rua, ''), coalesce(ende.bai, ''), coalesce(ende.cep, ''), "
            "coalesce(ende.fone, ''), coalesce(pardes, ''), coalesce(parfan, ''), coalesce({obs}, ''), "
            "coalesce({frete}, '') "
            "from {doc} join par on parcod = {parceiro} "
            "left join (select cliruaent as rua, clibaient as bai, clicepent as cep, clifoneent as fone, cliparcod as cod from cli "
            "           union all "
            "           select parrua, parbai, parcep, parfone, parcod from par "
            "            where parcod not in (select cliparcod from cli)) ende on ende.cod = {parceiro} "
            "where {chave} = :0",
            t),
        codigo);
    if (doc->eof())
        throw Excecao(QStringLiteral("Nota fiscal não encontrada."));
    e.parceiro = doc->valor(0).toInt();
    // Column 8, the freight, goes in fifth place because the braces follow the order of
    // CamposCarta, not that of the select.
    e.atuais = {doc->valor(1).toString(), doc->valor(2).toString(), doc->valor(3).toString(),
                doc->valor(4).toString(), FreteTextoCarta(doc->valor(8).toString()), doc->valor(5).toString(),
                doc->valor(6).toString(), doc->valor(7).toString()};
    const bool nota = documento == DocumentoCarta::NotaFiscal;
    // For services the constants 0 and '' take the place of the two columns read only from nfi, so
    // one loop can fill the items of both kinds.
    auto itens = AbrirConsulta(
        SqlDaCarta(nota ? "select nficod, nfiprocod, coalesce(nfiuvecod, 0), coalesce(nficfopcod, 0), coalesce(nficstcod, '') "
                   "from nfi where nfinfcod = :0 order by nfiseq, nficod"
                 : "select servicod, serviproservcod, 0, coalesce(servicfopcod, 0), '' "
                   "from servi where serviservcod = :0 order by servicod",
            t),
        codigo);
    for (; !itens->eof(); itens->proximo())
        e.itens.push_back({itens->valor(0).toInt(), itens->valor(1).toInt(), itens->valor(2).toInt(),
                           itens->valor(3).toInt(), 0, itens->valor(4).toString(), QString()});

    // the last letter's content on top
    const int ultima = ValorInteiro(SelecionarValor(
        SqlDaCarta("select nfccecod from nfcce where {cartadoc} = :0 order by nfcceseq desc limit 1", t), codigo));
    // Without an earlier letter the document's own values stand and the new ones stay empty.
    if (ultima <= 0)
        return e;
    auto linhas = AbrirConsulta(QStringLiteral("select nfcceiitem, nfcceiitemcod, coalesce(nfcceivaloranterior, ''), "
                                               "coalesce(nfcceivaloratual, '') from nfccei where nfcceinfccecod = :0 "
                                               "order by nfcceiseq"),
                                ultima);
    for (; !linhas->eof(); linhas->proximo()) {
        const QString tipo = linhas->valor(0).toString();
        const int cod = linhas->valor(1).toInt();
        const QString antes = linhas->valor(2).toString(), depois = linhas->valor(3).toString();
        if (tipo == QStringLiteral("TIPO_FRETE")) {
            e.atuais.tipoFrete = FreteTextoCarta(antes);
            // Tested letter by letter because FreteTextoCarta would turn an empty value into
            // "FOB", and a non-empty new freight counts as a correction.
            e.novos.tipoFrete = depois == QStringLiteral("C") ? QStringLiteral("CIF")
                                : depois == QStringLiteral("F") ? QStringLiteral("FOB") : QString();
        } else if (tipo == QStringLiteral("OBS")) {
            e.atuais.obs = antes;
            e.novos.obs = depois;
        } else if (tipo == QStringLiteral("CFOP") || tipo == QStringLiteral("CST_ICMS")) {
            // the item of that code the letter corrected (it holds the corrected value now),
            // else the first of that code not yet given a value
            ItemCarta *alvo = nullptr;
            // Example: product 15 is listed with CFOP 5102 and then with 6102, and the letter says
            // 5102 to 6102. The first item only becomes the fallback; the second already holds
            // 6102, so it is taken and the search stops.
            for (ItemCarta &i : e.itens) {
                if (i.codigo != cod)
                    continue;
                const bool cfop = tipo == QStringLiteral("CFOP");
                // An item given a value by an earlier line is passed over, so two lines for one
                // product land on two items. For a service, a CST line finds no target.
                if (cfop ? i.cfopNovo > 0 : (!nota || !i.cstNovo.isEmpty()))
                    continue;
                const bool corrigido = cfop ? i.cfopAtual == depois.toInt() : MesmoNumeroCarta(i.cstAtual, depois);
                if (corrigido) {
                    alvo = &i;
                    break;
                }
                if (!alvo)
                    alvo = &i;
            }
            // alvo is still null when no free item has that code; the line is then left out.
            if (alvo && tipo == QStringLiteral("CFOP")) {
                // The current value steps back to the old one so that the pair reads as a change
                // again: 5102 and 6102, where the table alone would give 6102 on both sides.
                alvo->cfopAtual = antes.toInt();
                alvo->cfopNovo = depois.toInt();
            } else if (alvo) {
                alvo->cstAtual = antes;
                alvo->cstNovo = depois;
            }
        } else {
            for (const CampoEnderecoCarta &c : kEnderecoCarta)
                if (tipo == QLatin1String(c.tipo)) {
                    e.atuais.*c.membro = antes;
                    e.novos.*c.membro = depois;
                }
        }
    }
    return e;
}

// Three outcomes: nullopt lets the save go on, a text is the reason for a refusal, and an empty
// text means that the user answered no to a question.
std::optional<QString> ChecarDatas(const QDate &emissao, const QDate &saida,
                                   const std::function<bool(const QString &)> &confirmar)
{
    // With either date missing there is nothing to compare, and the check passes.
    if (!emissao.isValid() || !saida.isValid())
        return std::nullopt;
    const qint64 dias = emissao.daysTo(saida);
    if (dias < 0)
        return QStringLiteral("A data de saída não pode ser anterior à data de emissão.");
    // Gaps of 0 to 3 days pass unasked, 4 to 10 ask the first question and 11 or more the second:
    // for an issue on the 1st, an exit on the 4th passes and one on the 5th asks.
    if (dias > 3 && dias < 11) {
        if (!confirmar(QStringLiteral("A data de saída pode estar errada. Ela supera em três dias a data de emissão. Deseja continuar?")))
            return QString();
    } else if (dias >= 11) {
        if (!confirmar(QStringLiteral("A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja lançar mesmo assim?")))
            return QString();
    }
    return std::nullopt;
}

// Gives the same three outcomes as ChecarDatas. The operation and the dates are read from the
// database, not taken from the state.
std::optional<QString> ChecarAntesGravar(const EstadoCarta &e, const std::function<bool(const QString &)> &confirmar)
{
    const bool nota = e.documento == DocumentoCarta::NotaFiscal;
    // The null dates give both selects the same three columns; a service returns before they are
    // read.
    auto doc = AbrirConsulta(nota ? QStringLiteral("select coalesce(nfopnfcod, 0), nfdtemi, nfdtsai from nf where nfcod = :0")
                                  : QStringLiteral("select coalesce(servopnfcod, 0), null::date, null::date from serv where servcod = :0"),
                             e.codigo);
    if (doc->eof())
        return QStringLiteral("Nota fiscal não encontrada.");
    if (doc->valor(0).toInt() <= 0)
        return QStringLiteral("Informe a operação da nota fiscal.");
    if (!nota)
        return std::nullopt;
    return ChecarDatas(doc->valor(1).toDate(), doc->valor(2).toDate(), confirmar);
}

CartaGravada Gravar(const EstadoCarta &e, int usuario)
{
    const TabelasCartaCorrecao &t = TabelasDaCarta(e.documento);
    const bool nota = e.documento == DocumentoCarta::NotaFiscal;
    CartaGravada carta;
    // Built before any update from the state alone, so the letter quotes the values the caller
    // worked with, not those in the tables by now.
    carta.linhas = MontarLinhas(e);
    TTransacaoAtomica transacao;
    // the document row is locked first: two letters of one document are numbered one after
    // the other
    if (ValorInteiro(SelecionarValor(SqlDaCarta("select {chave} from {doc} where {chave} = :0 for update", t), e.codigo)) != e.codigo)
        throw Excecao(QStringLiteral("Nota fiscal não encontrada."));
    // Address corrections go to the delivery columns of cli if the partner has a row there, else
    // to par; this must match the source Carregar reads from.
    const bool cliente = ExisteRegistro(QStringLiteral("select 1 from cli where cliparcod = :0"), e.parceiro);
    for (const CampoEnderecoCarta &c : kEnderecoCarta)
        if (MudouNaCarta(e.atuais.*c.membro, e.novos.*c.membro)) {
            // Only the column name, a constant of kEnderecoCarta, goes into the text; the value
            // and the key are bound.
            const QString sql = cliente ? QStringLiteral("update cli set %1 = :0 where cliparcod = :1").arg(QLatin1String(c.colunaCli))
                                        : QStringLiteral("update par set %1 = :0 where parcod = :1").arg(QLatin1String(c.colunaPar));
            ExecutarComando(sql, {e.novos.*c.membro, e.parceiro});
        }
    if (!e.novos.tipoFrete.isEmpty())
        ExecutarComando(SqlDaCarta("update {doc} set {frete} = :0 where {chave} = :1", t), {FreteLetraCarta(e.novos.tipoFrete), e.codigo});
    // Both names are kept in par even for a partner with a cli row. Like the address, they change
    // for the partner as a whole, not just for this document.
    if (MudouNaCarta(e.atuais.razao, e.novos.razao))
        ExecutarComando(QStringLiteral("update par set pardes = :0 where parcod = :1"), {e.novos.razao, e.parceiro});
    if (MudouNaCarta(e.atuais.fantasia, e.novos.fantasia))
        ExecutarComando(QStringLiteral("update par set parfan = :0 where parcod = :1"), {e.novos.fantasia, e.parceiro});
    if (MudouNaCarta(e.atuais.obs, e.novos.obs))
        ExecutarComando(SqlDaCarta("update {doc} set {obs} = :0 where {chave} = :1", t), {e.novos.obs, e.codigo});
    // Each update must touch exactly one row. A count of 0, as when the item was deleted after
    // loading, throws, so the letter is not confirmed with a correction the data lacks.
    for (const ItemCarta &i : e.itens) {
        // by the item's own key: a product and packaging (or a service) may repeat
        if (i.cfopNovo > 0 && i.cfopNovo != i.cfopAtual
            && ExecutarComando(SqlDaCarta("update {itens} set {itemcfop} = :0 where {itemdoc} = :1 and {itemchave} = :2", t),
                               {i.cfopNovo, e.codigo, i.chave}) != 1)
            throw Excecao(QStringLiteral("Item da nota fiscal não encontrado."));
        if (nota && !i.cstNovo.isEmpty() && !MesmoNumeroCarta(i.cstNovo, i.cstAtual)
            && ExecutarComando(QStringLiteral("update nfi set nficstcod = :0 where nfinfcod = :1 and nficod = :2"),
                               {i.cstNovo, e.codigo, i.chave}) != 1)
            throw Excecao(QStringLiteral("Item da nota fiscal não encontrado."));
    }
    // Counting is enough only under the row lock taken above: without it, two letters saved
    // together after two existing ones could both be numbered 3.
    carta.nfcceseq = ValorInteiro(SelecionarValor(SqlDaCarta("select count(nfcceseq) + 1 from nfcce where {cartadoc} = :0", t), e.codigo));
    // Taken from the sequence beforehand because the header and its lines both need the code.
    carta.nfccecod = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('nfcce_nfccecod_seq')::int")));
    ExecutarComando(SqlDaCarta("insert into nfcce (nfccecod, {cartadoc}, nfcceseq, nfccecadusuparcod, nfccecadhorario) "
                        "values (:0, :1, :2, :3, localtimestamp)",
                        t),
                    {carta.nfccecod, e.codigo, carta.nfcceseq, usuario});
    // The lines are written in two passes, first the identifying columns and then the values. Both
    // loops walk carta.linhas in the same order, so a line has the same number in each.
    int seq = 0;
    for (const LinhaCarta &l : carta.linhas)
        ExecutarComando(QStringLiteral("insert into nfccei (nfcceinfccecod, nfcceiseq, nfcceiitem, nfcceiitemcod, nfcceiitemdes) "
                                       "values (:0, :1, :2, :3, :4)"),
                        {carta.nfccecod, ++seq, l.item, l.itemCod, l.itemDes});
    // Without this reset the second pass over a letter of three lines would look for rows 4 to 6
    // and update none.
    seq = 0;
    for (const LinhaCarta &l : carta.linhas)
        ExecutarComando(QStringLiteral("update nfccei set nfcceivaloranterior = :0, nfcceivaloratual = :1, nfcceidescricao = :2 "
                                       "where nfcceinfccecod = :3 and nfcceiseq = :4"),
                        {l.anterior, l.atual, l.descricao, carta.nfccecod, ++seq});
    // The last step: an exception from any statement above leaves the method before the
    // transaction is confirmed.
    transacao.confirmar();
    return carta;
}

// padrao is a LIKE pattern matched against the number as text: "12%" finds 12 and 1250, "12" only
// 12. The inner joins leave out documents without a partner or an operation.
std::vector<int> PesquisarNovo(DocumentoCarta documento, int empresa, const QString &padrao)
{
    const QString sql = documento == DocumentoCarta::NotaFiscal
        ? QStringLiteral("select nfcod from nf join par on parcod = nfparcod join opnf on opnfcod = nfopnfcod "
                         "where cast(nfnum as varchar(254)) like :0 and nftipoemissao = 'P' and nfempparcod = :1 "
                         "and opnfsta <> 'G' and opnfesp = 'NF' order by nfnum, nfcod")
        : QStringLiteral("select servcod from serv join opnf on servopnfcod = opnfcod join par on servcliparcod = parcod "
                         "where cast(servnfnum as varchar(254)) like :0 and servempparcod = :1 and servsta = 'FT' "
                         "order by servnfnum, servcod");
    std::vector<int> codigos;
    for (auto c = AbrirConsulta(sql, {padrao, empresa}); !c->eof(); c->proximo())
        codigos.push_back(c->valor(0).toInt());
    return codigos;
}

void Imprimir(DocumentoCarta documento, int codigo, int empresa, int usuario)
{
    // Each document kind has its own report, but both receive the code of the document, not of the
    // letter, as P_NFCOD.
    TRelatorioVisualizador r(documento == DocumentoCarta::NotaFiscal ? QStringLiteral("zb_carta_correcao_nfcce")
                                                                     : QStringLiteral("zb_carta_correcao_nfcce_serv"));
    r.AdicionarParametroInteiro(QStringLiteral("P_EMP"), empresa);
    // these reports print the user's trade name where the others take the party code
    r.DefinirParametro(QStringLiteral("P_USU"),
                         ValorTexto(SelecionarValor(QStringLiteral("select parfan from par where parcod = :0"), usuario)));
    r.AdicionarParametroInteiro(QStringLiteral("P_NFCOD"), codigo);
    r.Visualizar(frVisualizar);
}

} // namespace CartaCorrecao
