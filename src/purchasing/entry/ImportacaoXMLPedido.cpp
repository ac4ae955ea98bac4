/*
 * Turns a supplier's NF-e XML into the values of a purchase order's entry and writes an HTML
 * report of what differs. Importar runs the stages in a fixed order: the critique of the file
 * against the registers, the order's received quantities, the entry's calculation, a picture of
 * the invoice built from the file (m_cab and m_itens), and the confrontation that copies that
 * picture over the entry. The critique finds the supplier first, because the product, CFOP and CST
 * lookups depend on it, and those lookups are kept in maps that live for one import. Any finding
 * of the critique stops the import before the entry is touched. An exception in a later stage puts
 * the entry's saved state back and is thrown on.
 */
#include "purchasing/entry/ImportacaoXMLPedido.h"

#include <QHash>
#include <QPair>

#include "edocs/nfe/ConferenciaNFeFornecedor.h"
#include "edocs/nfe/ConfiguracaoNFe.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/text/TratamentoTexto.h"
#include "purchasing/entry/HTMLImportacaoPedido.h"
#include "purchasing/entry/ImportacaoXMLFornecedor.h"
#include "registers/parties/suppliers/MapeamentoReverso.h"

#include <QSet>

using namespace HTMLPedido;

namespace {

// The CNPJ of a party compared by its digits, however it was typed.
const QString kCNPJDigitosXMLPed = QStringLiteral("regexp_replace(coalesce(parcnpjcpf, ''), '[^0-9]', '', 'g')");

// The product a supplier's code names in the company: its packaging for entry (the one marked
// for entry first), the sub-segment that keys the order rows, the units of the quantity text.
const QString kSqlProdutoXMLPed = QStringLiteral(
    "select procod, coalesce(uvessegcod, 0) as ssegcod, coalesce(proqem, 0) as proqem, coalesce(proun, '') as proun, uveun, uvemult "
    "from pro join uve on uveprocod = procod join fpe on fpeprocod = procod "
    "where fpecodproforn = :0 and fpeforparcod = :1 and fpeempparcod = :2 order by case when uvedispentr = 'S' then 0 else 1 end, uvecod limit 1");

// Wraps a Decimal so that a row holds the type itself and not a double or a text; DecimalLinha and
// ValorDecimal read it back.
QVariant decXMLPed(const Decimal &d) { return QVariant::fromValue(d); }
const QString kPretoXMLPed = QStringLiteral("black"), kVermelhoXMLPed = QStringLiteral("red"), kVerdeXMLPed = QStringLiteral("green");

// Columns of the confrontation compared as texts; every other one as a value.
const QSet<QString> kColunasTextoXMLPed = {QStringLiteral("nfipuveun"), QStringLiteral("nfigtcst"), QStringLiteral("nfipis_cst"),
                                     QStringLiteral("nficofins_cst")};

// The order here is the order of the differences in the report. confrontarCampo also writes each
// of these columns into the entry's item, so a column added here is both compared and overwritten,
// and preencherItens has to give it a value first.
const char *const kConfrontoItemXMLPed[] = {"nfipuvemult", "nfipuveun", "nfiqtde", "nfivt", "nfivendor", "nfivdesc", "nfigtcfopcod", "nfigtcst",
                                      "nfialiqicms", "nfivbcicms", "nfivisento", "nfivbcicmsret", "nfigtaliqicmsret", "nfivret", "nfivoutros",
                                      "nfigtpauta", "nfigtpautaret", "nfigtpercrbcicms", "nfigtpercrbcicmsret", "nfigtaliqiva", "nfigtcsosncod",
                                      "nfivipi", "nfipis_cst", "nfipis_aliqvalor", "nfipis_percred", "nfipis", "nficofins_cst",
                                      "nficofins_aliqvalor", "nficofins_percred", "nficofins", "nfipcredsn", "nfivcredicmssn", "nfiipi_cst",
                                      "nfipercipi"};
// preencherTotais fills exactly these columns in m_cab. One listed here without a value there
// would reach the entry as an invalid value and wipe what the entry had.
const char *const kConfrontoTotaisXMLPed[] = {"nfbcicms", "nfvicms", "nfbcicmssub", "nfvicmssub", "nfvp", "nfvf", "nfvs",
                                        "nfvipi", "nfvodesc", "nfvoutros", "nfvc", "nfvisento", "nfvodesp"};
// These are copied into the entry's header without a comparison, and only when m_cab has them, so
// a file without protocol leaves the entry's nfs_ws_retorno columns as they were.
const char *const kCabecalhoXMLPed[] = {"nfempparcod", "nfparcod", "nfnum", "nfserie", "nfdemi", "nfdsai", "nfnfechave",
                                     "nfs_ws_retorno_infprot_nprot", "nfs_ws_retorno_infprot_dhrecbto", "nfs_ws_retorno_infprot_msg",
                                     "nfs_ws_retorno_infprot_tpamb", "nfs_ws_retorno_infprot_veraplic", "nfs_ws_retorno_infprot_digval",
                                     "nfs_ws_retorno_infprot_cstat"};
// the item's value columns of the work picture, zero until the file adds to them
const char *const kZeroItemXMLPed[] = {"nfiqtde", "nfivt", "nfivdesc", "nfivendor", "nfialiqicms", "nfivbcicms", "nfivisento", "nfivbcicmsret",
                                 "nfigtaliqicmsret", "nfivret", "nfivoutros", "nfigtpauta", "nfigtpautaret", "nfigtpercrbcicms",
                                 "nfigtpercrbcicmsret", "nfigtaliqiva", "nfigtcsosncod", "nfivipi", "nfipercipi", "nfipis_aliqvalor",
                                 "nfipis_percred", "nfipis", "nficofins_aliqvalor", "nficofins_percred", "nficofins", "nfipcredsn",
                                 "nfivcredicmssn"};

// The label a column gets in the list of differences; the map is built once, on the first call.
QString rotuloXMLPed(const QString &coluna)
{
    static const QMap<QString, QString> r = {
        {QStringLiteral("nfipuvemult"), QStringLiteral("Multiplicador")}, {QStringLiteral("nfipuveun"), QStringLiteral("Unidade")},
        {QStringLiteral("nfivt"), QStringLiteral("Valor Total")}, {QStringLiteral("nfivendor"), QStringLiteral("% Vendor")},
        {QStringLiteral("nfivdesc"), QStringLiteral("Desconto")}, {QStringLiteral("nfigtcfopcod"), QStringLiteral("CFOP")},
        {QStringLiteral("nfigtcst"), QStringLiteral("Situação Tributária")}, {QStringLiteral("nfivbcicms"), QStringLiteral("BC ICMS")},
        {QStringLiteral("nfivisento"), QStringLiteral("Valor Isento")}, {QStringLiteral("nfivbcicmsret"), QStringLiteral("BC ICMS subst.")},
        {QStringLiteral("nfivret"), QStringLiteral("ICMS subst")}, {QStringLiteral("nfivoutros"), QStringLiteral("Valor Outros")},
        {QStringLiteral("nfipis_cst"), QStringLiteral("CST Pis")}, {QStringLiteral("nfipis_aliqvalor"), QStringLiteral("Aliq Pis")},
        {QStringLiteral("nfipis_percred"), QStringLiteral("Perc Crédito Pis")}, {QStringLiteral("nfipis"), QStringLiteral("PIS")},
        {QStringLiteral("nficofins_cst"), QStringLiteral("CST Cofins")}, {QStringLiteral("nficofins_aliqvalor"), QStringLiteral("Aliq Cofins")},
        {QStringLiteral("nficofins_percred"), QStringLiteral("Perc Crédito Cofins")}, {QStringLiteral("nficofins"), QStringLiteral("COFINS")},
        {QStringLiteral("nfbcicms"), QStringLiteral("Base Calc ICMS")}, {QStringLiteral("nfvp"), QStringLiteral("Valor Total dos Produtos")},
        {QStringLiteral("nfvf"), QStringLiteral("Valor Frete")}, {QStringLiteral("nfvs"), QStringLiteral("Valor Seguro")},
        {QStringLiteral("nfvodesp"), QStringLiteral("Outras Despesas")}};
    // A column without a label is shown under its own name, as happens with nfiqtde.
    return r.value(coluna, coluna);
}

// Null, invalid and blank values become " - ", so that the cell of a difference is never empty.
// The flag must be the one the comparison used, otherwise the report could show two equal texts
// for values that were found different.
QString textoValorXMLPed(const QVariant &v, bool texto)
{
    if (!v.isValid() || v.isNull()) return QStringLiteral(" - ");
    const QString t = texto ? ValorTexto(v).trimmed() : ValorDecimal(v).paraTexto();
    return t.isEmpty() ? QStringLiteral(" - ") : t;
}

} // namespace

TImportacaoXMLPedido::TImportacaoXMLPedido(TEntradaPedidoCompra &entrada) : PastaSchemas(PastaSchemasNFe()), m_e(entrada) {}

// The operation is checked here on its own so that the caller can refuse before a file is chosen;
// Importar repeats the check. The first exception carries the column nfopnfcod besides its text,
// the second only the text.
void TImportacaoXMLPedido::ValidarOperacao() const
{
    if (InteiroLinha(m_e.NF, "nfopnfcod") <= 0)
        throw ErroCaixaEntrada(QStringLiteral("Selecione a operação de nota fiscal antes de importar o arquivo XML."), QStringLiteral("nfopnfcod"));
    if (m_e.Operacao.status.trimmed() == QLatin1String("G")) throw Excecao(TImportacaoXMLFornecedor::MensagemOperacaoGerencial());
}

bool TImportacaoXMLPedido::Importar(const QByteArray &xml)
{
    // Both refusals come before anything is cleared, so the report of an earlier import stays in
    // m_e.HTMLImportacao.
    ValidarOperacao();
    if (!m_e.editando() || m_e.pedido() <= 0) return false;
    // Everything kept from an earlier import goes. For the CFOP and CST maps this is a must: their
    // key is only the supplier's code, without supplier or company, so an entry left from another
    // supplier would answer with the wrong mapping. Clearing also makes changes in the registers
    // visible to the next try.
    m_linhas.clear();
    m_cab.clear();
    m_itens.clear();
    m_produtos.clear();
    m_descricoes.clear();
    m_cfops.clear();
    m_csts.clear();
    m_embalagensUnicas.clear();
    bool ok = false;
    // what the import may change, given back whole when anything in the middle fails
    const TLinhaNF nf = m_e.NF;
    const QList<TLinhaNF> itens = m_e.Itens;
    const QList<TParcelaNFPg> parcelas = m_e.Parcelas;
    const QList<TItemPedidoEntrada> pedido = m_e.ItensPedido;
    const QList<TLinhaLoteNF> lotes = m_e.LinhasLote;
    const bool calcular = m_e.CalcularHabilitado, gravar = m_e.GravarHabilitado;
    try {
        // The order of the steps matters. The quantities come before CalcularNota, the file's
        // picture is built before it can be compared, and confrontar comes last because it writes
        // the file's values over the calculated ones; a calculation after it would work on the
        // file's figures.
        if (criticar(xml)) {
            preencherQuantidadesAtendidas();
            m_e.CalcularNota();
            inserirNotaXML();
            confrontar();
            linha(Separador());
            linha(QStringLiteral("ARQUIVO IMPORTADO COM SUCESSO!.<br>"));
            linha(QStringLiteral("ANALISE AS MENSAGENS ACIMA, CONFIRME AS INFORMAÇÕES NA TELA E CLIQUE EM GRAVAR."));
            // Replaces any file kept before. XMLs is not among the copies taken above, so it is
            // set only after all the stages that change the entry have passed.
            m_e.XMLs = {TXMLNFeEntrada{m_nota.chave(), m_nota.emissao, xml}};
            ok = true;
        }
    } catch (...) {
        // A refusal by criticar needs none of this, since it assigns nothing in m_e; only the
        // later stages change the entry. The exception goes on to the caller, and the half-built
        // report is dropped because the join below is not reached.
        m_e.NF = nf;
        m_e.Itens = itens;
        m_e.Parcelas = parcelas;
        m_e.ItensPedido = pedido;
        m_e.LinhasLote = lotes;
        m_e.CalcularHabilitado = calcular;
        m_e.GravarHabilitado = gravar;
        throw;
    }
    // the report is put together once, at the end
    m_e.HTMLImportacao = m_linhas.join(u'\n');
    // False comes with a report that names the findings written to the log; true means that the
    // entry now carries the file's values and still has to be saved.
    return ok;
}

// ---- critique ---------------------------------------------------------------------------------

bool TImportacaoXMLPedido::criticar(const QByteArray &xml)
{
    // Reset here because criticar alone sets the supplier and the note, and the later stages rely
    // on them belonging to the same file.
    m_criticas = 0;
    m_fornecedor = 0;
    m_nota = TNotaLidaNFe();
    // the whole file is checked before any of its values is used
    const QString recusa = ConferirNFeFornecedor(xml, PastaSchemas, m_nota);
    // An empty text means that the file was accepted and m_nota is filled. With a refusal nothing
    // of the note is read, and the report holds just the escaped reason.
    if (!recusa.isEmpty()) {
        critica();
        linha(Texto(Esc(recusa), true, kVermelhoXMLPed));
        return false;
    }
    // The user may accept this finding. With a yes the notice is written in black and not counted,
    // so the import goes on; with a no, or when no Confirmar is set, it becomes a critique and the
    // file is refused.
    if (!m_nota.avisoCertificado.isEmpty()) {
        const QString aviso = QStringLiteral("! ASSINATURA: ") + m_nota.avisoCertificado;
        if (!Confirmar || !Confirmar(m_nota.avisoCertificado + QStringLiteral("\r\nDeseja importar o XML assim mesmo?"))) {
            critica();
            linha(Texto(Esc(aviso), true, kVermelhoXMLPed));
            return false;
        }
        linha(Texto(Esc(aviso), true, kPretoXMLPed));
    }
    // One step for the supplier and one for each item: a file with 3 items announces 4 steps, the
    // first taken after conferirFornecedor and the others in the loop.
    if (IniciarProgresso) IniciarProgresso(int(m_nota.itens.size()) + 1);
    // These stop at the first failure: a note that is already registered is not checked against
    // the company as well, and no product is looked up for either.
    if (!conferirNotaJaCadastrada() || !conferirDestinatario()) return false;
    linha(Separador());
    linha(Texto(QStringLiteral("1-NF: ") + QString::number(m_nota.numero) + u'-' + m_nota.emissao.toString(QStringLiteral("dd/MM/yyyy")), true,
                kPretoXMLPed));
    linha(Separador());
    // Must come before the loop. It sets m_fornecedor, which is part of the key for the product,
    // the CFOP and the CST of every item.
    if (!conferirFornecedor()) return false;
    avancar();
    linha(QStringLiteral("<br><br>"));
    QStringList cab;
    for (const char *t : {"3-PRODUTO", "CÓD", "DESCRIÇÃO                         .", "QT_XML * MULT = QT_ENTR_EST", "CFOP_XML", "CFOP_ENTR"})
        cab << Texto(QString::fromUtf8(t), true, kPretoXMLPed);
    // The table stays open for the rows of the loop and is closed after it, so nothing in the loop
    // may leave the method before that.
    linha(Tabela(LinhaTabela(cab), false, QStringLiteral("1200")));
    bool ok = true;
    // A finding does not end the loop. The whole file is gone through, so that one report shows
    // the user every product, CFOP and CST still to be registered.
    for (const TItemLidoNFe &x : m_nota.itens) {
        avancar();
        TProdutoXML p;
        // Without a product there is neither packaging nor description to check, so this item ends
        // here while the others go on.
        if (!localizarProduto(x.cProd, m_fornecedor, p)) {
            critica();
            linha(LinhaTabela({Texto(QStringLiteral("NAO CADASTR"), false, kVermelhoXMLPed), Texto(Esc(x.cProd), false, kVermelhoXMLPed),
                               Texto(Esc(x.xProd), false, kVermelhoXMLPed), QStringLiteral("."), QStringLiteral("."), QStringLiteral(".")}));
            ok = false;
            continue;
        }
        // The quantity as the report shows it: 5 CX of a product with multiplier 12 in UN gives "
        // 5 CX * 12 = 60 UN". It is text only; the item keeps the file's 5.
        const QString qtde = u' ' + x.qCom.paraTexto() + u' ' + x.uCom + QStringLiteral(" * ") + p.mult.paraTexto() + QStringLiteral(" = ") +
                             (x.qCom * p.mult).paraTexto() + u' ' + p.unidade;
        const QString des = Esc(p.descricao);
        if (!conferirEmbalagens(p)) ok = false;
        const int cfop = cfopEntrada(x.CFOP);
        // Zero stands for a code without a mapping, and a mapping to a negative number is refused
        // as well. The CFOP cell of the row below is then left blank.
        if (cfop < 1) {
            critica();
            linha(LinhaTabela({QStringLiteral("."), QStringLiteral("."),
                               Texto(QStringLiteral("! O produto: ") + des + QStringLiteral(" não possui um CFOP de entrada referente ao CFOP:") +
                                         Esc(x.CFOP),
                                     false, kVermelhoXMLPed)}));
            ok = false;
        }
        // Only the CST of PIS is looked up. preencherItens uses the same result for COFINS, so one
        // mapping serves both.
        if (cstEntrada(x.cstPIS).isEmpty()) {
            critica();
            linha(LinhaTabela({QStringLiteral("."), QStringLiteral("."),
                               Texto(QStringLiteral("! O produto: ") + des +
                                         QStringLiteral(" não possui um CST PIS/COFINS de entrada referente ao CST PIS/COFINS:") + Esc(x.cstPIS),
                                     false, kVermelhoXMLPed)}));
            ok = false;
        }
        // In the code and description cells the upper text is the supplier's and the green one
        // below it is the company's, which lets the user check the link between the two.
        linha(LinhaTabela({QStringLiteral("Ok<br>Zorvane"), Esc(x.cProd) + QStringLiteral("<br>") + Texto(QString::number(p.procod), false, kVerdeXMLPed),
                           Esc(x.xProd) + QStringLiteral("<br>") + Texto(des, false, kVerdeXMLPed), Esc(qtde) + QStringLiteral("<br>"),
                           Esc(x.CFOP) + QStringLiteral("<br>"), (cfop > 0 ? QString::number(cfop) : QString()) + QStringLiteral("<br>")}));
    }
    linha(QStringLiteral("</table>"));
    return ok && m_criticas == 0;
}

// True means that the note may be imported, that is, no such entry exists. The search takes the
// supplier's CNPJ, number and series among entry operations. A note with status EX does not block
// a new import, while one with a null status does, because "is distinct from" treats null as
// different from 'EX'.
bool TImportacaoXMLPedido::conferirNotaJaCadastrada()
{
    const QString cnpj = ApenasNumeros(m_nota.emitDocumento);
    if (!ExisteRegistro(QStringLiteral("select nfnum from nf join par on nfparcod = parcod join opnf on nfopnfcod = opnfcod where ") + kCNPJDigitosXMLPed +
                            QStringLiteral(" = :0 and nfnum = :1 and nfserie = :2 and nfsta is distinct from 'EX' and opnfnat = 'E'"),
                        {cnpj, m_nota.numero, m_nota.serie}))
        return true;
    critica();
    linha(Texto(QStringLiteral("! NOTA: ") + QString::number(m_nota.numero) + QStringLiteral(" JÁ CADASTRADA NA BASE DE DADOS."), true, kVermelhoXMLPed));
    return false;
}

// The recipient in the file must have the digits of the company's own CNPJ. A company without one
// in the register is refused, so two blanks never count as a match. The reason goes to the warning
// box and not to the log.
bool TImportacaoXMLPedido::conferirDestinatario()
{
    auto c = AbrirConsulta(QStringLiteral("select parcnpjcpf, pardes from par where parcod = :0"), m_e.empresa());
    const QString cnpj = c->vazia() ? QString() : c->texto(QStringLiteral("parcnpjcpf"));
    if (!cnpj.isEmpty() && ApenasNumeros(cnpj) == ApenasNumeros(m_nota.destDocumento)) return true;
    critica();
    if (Avisar)
        Avisar(QStringLiteral("Este XML não está destinada à esta empresa.\r\nDestinatário no XML:") + m_nota.destNome +
               QStringLiteral("\r\nEmpresa Logada :    ") + (c->vazia() ? QString() : c->texto(QStringLiteral("pardes"))));
    return false;
}

// The supplier has to be registered and also be the order's partner. When several suppliers have
// the same CNPJ digits, the lowest parcod is the one compared with the order. After a true result
// m_fornecedor equals m_e.parceiro(), which the later stages count on.
bool TImportacaoXMLPedido::conferirFornecedor()
{
    m_fornecedor = ValorInteiro(SelecionarValor(QStringLiteral("select parcod from forn join par on forparcod = parcod where ") + kCNPJDigitosXMLPed +
                                                    QStringLiteral(" = :0 order by parcod limit 1"),
                                                ApenasNumeros(m_nota.emitDocumento)));
    if (m_fornecedor > 0) {
        if (m_fornecedor == m_e.parceiro()) return true;
        // the file of another registered supplier than the order's
        critica();
        return false;
    }
    critica();
    linha(Tabela(LinhaTabela({Texto(QStringLiteral("2 - FORNECEDOR"), true, kVermelhoXMLPed), Texto(QStringLiteral("CNPJ"), true, kVermelhoXMLPed),
                              Texto(QStringLiteral("DESCRIÇÃO"), true, kVermelhoXMLPed)}) +
                     LinhaTabela({Texto(QStringLiteral("NAO CADASTR"), false, kVermelhoXMLPed), Texto(Esc(m_nota.emitDocumento), false, kVermelhoXMLPed),
                                  Texto(QStringLiteral("."), false, kVermelhoXMLPed)}),
                 true, QStringLiteral("1200")));
    return false;
}

// Finds the company's product for a supplier's code and copies it to p, which is left untouched
// when there is none. The same product is asked for by the critique, the quantities and the item
// picture, so the result is kept, and an empty optional records "not found" to spare a second
// query.
bool TImportacaoXMLPedido::localizarProduto(const QString &cProd, int fornecedor, TProdutoXML &p) const
{
    // The code is trimmed before it becomes both key and query parameter, so " 123" and "123"
    // share one result.
    const QPair<QString, int> chave{cProd.trimmed(), fornecedor};
    auto achado = m_produtos.constFind(chave);
    if (achado == m_produtos.cend()) {
        std::optional<TProdutoXML> lido;
        auto c = AbrirConsulta(kSqlProdutoXMLPed, {chave.first, fornecedor, m_e.empresa()});
        if (!c->vazia()) {
            TProdutoXML r;
            r.procod = c->inteiro(QStringLiteral("procod"));
            r.ssegcod = c->inteiro(QStringLiteral("ssegcod"));
            r.descricao = descricaoProduto(r.procod, r.ssegcod);
            const Decimal qem = c->decimal(QStringLiteral("proqem"));
            // The product's own quantity per packaging goes before the packaging row. With proqem
            // 12 and proun UN the multiplier is 12 in UN; with proqem 0 or null both unit and
            // multiplier come from uve. Unit and multiplier must be taken from the same source, or
            // the quantity text would mix them.
            if (qem > Decimal()) {
                r.unidade = c->texto(QStringLiteral("proun")).trimmed();
                r.mult = qem;
            } else {
                r.unidade = c->texto(QStringLiteral("uveun")).trimmed();
                r.mult = c->decimal(QStringLiteral("uvemult"));
            }
            lido = r;
        }
        achado = m_produtos.insert(chave, lido);
    }
    if (!achado->has_value()) return false;
    // The first star reaches the map's value, the second the product inside the optional, which
    // the test above has shown to be there.
    p = **achado;
    return p.procod > 0;
}

// Here embalagem is the sub-segment code (ssegcod), the same number that keys the order rows, and
// not uvecod. The description is kept by product and sub-segment because the critique and the
// confrontation both ask for it.
QString TImportacaoXMLPedido::descricaoProduto(int produto, int embalagem) const
{
    const QPair<int, int> chave{produto, embalagem};
    auto achada = m_descricoes.constFind(chave);
    if (achada == m_descricoes.cend()) achada = m_descricoes.insert(chave, m_e.DescricaoProduto(produto, embalagem));
    return *achada;
}

// The query picks one packaging per product, so a second one marked for entry would make that
// choice arbitrary to the user. A count of 0 or 1 passes, 2 or more is a critique. The verdict is
// kept by product, but the critique is counted and written again for each line of the file that
// has the product.
bool TImportacaoXMLPedido::conferirEmbalagens(const TProdutoXML &p)
{
    auto unica = m_embalagensUnicas.constFind(p.procod);
    if (unica == m_embalagensUnicas.cend())
        unica = m_embalagensUnicas.insert(
            p.procod, ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from uve where uveprocod = :0 and uvedispentr = 'S'"), p.procod)) < 2);
    if (*unica) return true;
    critica();
    linha(LinhaTabela({QStringLiteral("."), QStringLiteral("."),
                       Texto(QStringLiteral("! O produto: ") + Esc(p.descricao) + QStringLiteral(" possui mais de uma embalagem disponível para entrada."),
                             false, kVermelhoXMLPed)}));
    return false;
}

// The supplier's outgoing CFOP becomes the company's entry CFOP through the reverse mapping. A
// code that is not a number turns into 0 and is looked up as 0. A result of 0 is kept too, so an
// unmapped code on twenty items costs one query.
int TImportacaoXMLPedido::cfopEntrada(const QString &cfop) const
{
    const int saida = cfop.trimmed().toInt();
    auto achado = m_cfops.constFind(saida);
    if (achado == m_cfops.cend()) {
        const TLayoutMapeamento &l = LayoutCFOPReverso();
        // Table and column names come from the layout and cannot be bound as parameters, so they
        // are put into the text; company, supplier and code are bound as values.
        achado = m_cfops.insert(saida, ValorInteiro(SelecionarValor(QStringLiteral("select %1 from %2 where %3 = :0 and %4 = :1 and %5 = :2")
                                                                         .arg(l.campoEntrada, l.tabela, l.campoEmpresa, l.campoFornecedor, l.campoSaida),
                                                                     {m_e.empresa(), m_fornecedor, saida})));
    }
    return *achado;
}

// Works like cfopEntrada, but the code stays a text on both sides, because the leading zero
// belongs to it: "01" must not become 1. An empty result means that there is no mapping.
QString TImportacaoXMLPedido::cstEntrada(const QString &cst) const
{
    const QString saida = cst.trimmed();
    auto achado = m_csts.constFind(saida);
    if (achado == m_csts.cend()) {
        const TLayoutMapeamento &l = LayoutCSTReverso();
        achado = m_csts.insert(saida, ValorTexto(SelecionarValor(QStringLiteral("select %1 from %2 where %3 = :0 and %4 = :1 and %5 = :2")
                                                                      .arg(l.campoEntrada, l.tabela, l.campoEmpresa, l.campoFornecedor, l.campoSaida),
                                                                  {m_e.empresa(), m_fornecedor, saida}))
                                          .trimmed());
    }
    return *achado;
}

// ---- the order's quantities from the file -----------------------------------------------------

void TImportacaoXMLPedido::preencherQuantidadesAtendidas()
{
    if (IniciarProgresso) IniciarProgresso(int(m_e.ItensPedido.size()));
    // Every order line starts from zero. A product that the file does not bring ends up with
    // nothing received, and importing again does not add to the quantities of the import before.
    for (TItemPedidoEntrada &i : m_e.ItensPedido) {
        i.Linha[QStringLiteral("pciqtdeent")] = decXMLPed(Decimal());
        avancar();
    }
    if (IniciarProgresso) IniciarProgresso(int(m_nota.itens.size()));
    linha(Separador());
    linha(QStringLiteral("PREENCHENDO QUANTIDADES ATENDIDAS PELA NOTA."));
    linha(Separador());
    linha(Tabela(QString(), false, QStringLiteral("800")));
    linha(QStringLiteral("<tr>") + Celula(QStringLiteral("CÓDIGO"), 100) + Celula(QStringLiteral("DESCRICAO"), 500) +
          Celula(QStringLiteral("QTDE NO PEDIDO"), 100) + Celula(QStringLiteral("QTDE NA NOTA"), 100) + QStringLiteral("</tr>"));
    // the order's first line of each product and packaging, looked up by key
    QHash<QPair<int, int>, int> linhaPedido;
    for (int k = int(m_e.ItensPedido.size()) - 1; k >= 0; --k)
        linhaPedido.insert({m_e.ItensPedido[k].produto(), m_e.ItensPedido[k].embalagem()}, k);
    for (const TItemLidoNFe &x : m_nota.itens) {
        avancar();
        TProdutoXML p;
        // The order's partner equals m_fornecedor by now, so this is answered from what the
        // critique already looked up.
        if (!localizarProduto(x.cProd, m_e.parceiro(), p)) continue;
        const int k = linhaPedido.value({p.procod, p.ssegcod}, -1);
        TItemPedidoEntrada *o = k >= 0 ? &m_e.ItensPedido[k] : nullptr;
        if (o) {
            // Adds to the line instead of setting it: the same product in two items of the file
            // with 10 and 5 leaves 15. The table shows the running sum, first 10 and then 15, and
            // the whole quantity goes to the first order line of that product and packaging.
            o->Linha[QStringLiteral("pciqtdeent")] = decXMLPed(o->qtdeEntrada() + x.qCom);
            linha(QStringLiteral("<tr>") + Celula(QString::number(o->produto()), 100) + Celula(Esc(o->ProDes), 500) +
                  Celula(o->qtde().paraTextoBR(2, true), 100) + Celula(o->qtdeEntrada().paraTextoBR(2, true), 100) + QStringLiteral("</tr>"));
        } else {
            // A product outside the order is shown in red but is not counted as a critique, so the
            // import goes on without it in the order's quantities.
            linha(QStringLiteral("<tr>") + Celula(Texto(Esc(x.cProd), false, kVermelhoXMLPed), 100) +
                  Celula(Texto(Esc(x.xProd) + QStringLiteral("<br> não está presente nesse pedido de compra."), false, kVermelhoXMLPed), 100) +
                  Celula(QStringLiteral("0"), 100) + Celula(x.qCom.paraTextoBR(2, true), 100) + QStringLiteral("</tr>"));
            linha(Texto(QStringLiteral("! O produto:") + Esc(x.cProd) + QStringLiteral(" - ") + Esc(x.xProd) +
                            QStringLiteral(" não está presente nesse pedido de compra."),
                        false, kVermelhoXMLPed));
        }
    }
    linha(QStringLiteral("</table>"));
}

// ---- the invoice as the file describes it ------------------------------------------------------

void TImportacaoXMLPedido::inserirNotaXML()
{
    linha(QStringLiteral("<br>"));
    linha(Texto(QStringLiteral("NÚMERO DE CRÍTICAS ENCONTRADAS: ") + QString::number(m_criticas), true, kPretoXMLPed));
    // Importar gets here only after a critique that ended at zero, and filling the quantities
    // counts nothing.
    if (m_criticas != 0) return;
    linha(QStringLiteral("<br>"));
    linha(Texto(QStringLiteral("INSERINDO NOTA XML"), true, kPretoXMLPed));
    if (IniciarProgresso) IniciarProgresso(9 * (int(m_nota.itens.size()) + 1));
    m_cab[QStringLiteral("nfempparcod")] = m_e.empresa();
    m_cab[QStringLiteral("nfparcod")] = m_fornecedor;
    m_cab[QStringLiteral("nfnum")] = m_nota.numero;
    m_cab[QStringLiteral("nfserie")] = m_nota.serie;
    m_cab[QStringLiteral("nfdemi")] = m_nota.emissao;
    // The exit date falls back to the date of issue when the file has no valid one.
    m_cab[QStringLiteral("nfdsai")] = m_nota.saida.isValid() ? m_nota.saida : m_nota.emissao;
    m_cab[QStringLiteral("nfnfechave")] = m_nota.chave();
    // The columns are left out of m_cab, not set to blanks, when there is no protocol; confrontar
    // tests for their presence.
    if (m_nota.temProtocolo) {
        m_cab[QStringLiteral("nfs_ws_retorno_infprot_nprot")] = m_nota.nProt;
        m_cab[QStringLiteral("nfs_ws_retorno_infprot_dhrecbto")] = m_nota.dhRecbto;
        m_cab[QStringLiteral("nfs_ws_retorno_infprot_msg")] = m_nota.xMotivo;
        m_cab[QStringLiteral("nfs_ws_retorno_infprot_tpamb")] = m_nota.tpAmb;
        m_cab[QStringLiteral("nfs_ws_retorno_infprot_veraplic")] = m_nota.verAplic;
        m_cab[QStringLiteral("nfs_ws_retorno_infprot_digval")] = m_nota.digVal;
        m_cab[QStringLiteral("nfs_ws_retorno_infprot_cstat")] = m_nota.cStat;
    }
    // The items copy the note's key from m_cab, so the header above has to be filled first, and
    // the totals add up columns of the items, so they come after them.
    preencherItens();
    preencherTotais();
    inserirParcelas();
}

void TImportacaoXMLPedido::preencherItens()
{
    // Row 1 of gt supplies the tax parameters the file is not asked for. If the row does not
    // exist, these columns keep the zeros given to a new item.
    auto gt = AbrirConsulta(QStringLiteral("select gtpauta, gtpautaret, gtpercrbcicms, gtpercrbcicmsret, gtaliqiva, gtaliqicmsret from gt where gtcod = 1"));
    QHash<QPair<int, int>, int> itemDoProduto;   // product and packaging -> its item
    for (const TItemLidoNFe &x : m_nota.itens) {
        avancar();
        TProdutoXML p;
        if (!localizarProduto(x.cProd, m_fornecedor, p)) continue;
        // lines of one product and packaging add up in one item
        int k = itemDoProduto.value({p.procod, p.ssegcod}, -1);
        // The item is reached by its index and the pointer is taken only after the append, since
        // growing the list may move its elements.
        if (k < 0) {
            m_itens << TLinhaNF();
            k = int(m_itens.size()) - 1;
            itemDoProduto.insert({p.procod, p.ssegcod}, k);
            // The sums below read the column before adding to it, so each has to start as a
            // Decimal zero. Columns that a tax branch does not write then also compare as 0 and
            // not as absent.
            for (const char *c : kZeroItemXMLPed) m_itens[k][QLatin1String(c)] = decXMLPed(Decimal());
        }
        TLinhaNF *i = &m_itens[k];
        TLinhaNF &n = *i;
        const auto d = [&n](const char *c) { return DecimalLinha(n, c); };
        const auto w = [&n](const char *c, const QVariant &v) { n[QLatin1String(c)] = v; };
        w("nfinfempparcod", m_cab.value(QStringLiteral("nfempparcod")));
        w("nfinfparcod", m_cab.value(QStringLiteral("nfparcod")));
        w("nfinfnum", m_cab.value(QStringLiteral("nfnum")));
        w("nfinfserie", m_cab.value(QStringLiteral("nfserie")));
        // Provisional: confrontar writes the order's number into the entry's item.
        w("nfippcod", 0);
        w("nfipprocod", p.procod);
        w("nfipuvessegcod", p.ssegcod);
        // The multiplier stands beside the quantity and is not applied to it: 5 boxes of 12 give
        // nfiqtde 5 and nfipuvemult 12.
        w("nfipuvemult", decXMLPed(p.mult));
        w("nfipuveun", x.uCom);
        // Quantity, total and discount add up over the lines of one product. Two lines of 10 for
        // 100.00 and 5 for 55.00 become one item of 15 for 155.00, and the unit price compared
        // later is the mean of 10.3333.
        w("nfiqtde", decXMLPed(d("nfiqtde") + x.qCom));
        w("nfivt", decXMLPed(d("nfivt") + x.vProd));
        w("nfivdesc", decXMLPed(d("nfivdesc") + x.vDesc));
        avancar();
        w("nfigtcfopcod", std::max(0, cfopEntrada(x.CFOP)));
        // CRT 1 is the Simples Nacional regime, whose items bring a CSOSN and a credit in place of
        // the ICMS CST. That branch leaves nfigtcst unset and nfivoutros at zero.
        if (m_nota.crt != 1) {
            preencherICMS(n, x);
        } else {
            w("nfigtcsosncod", x.csosn.trimmed().toInt());
            w("nfipcredsn", decXMLPed(x.pCredSN));
            w("nfivcredicmssn", decXMLPed(x.vCredICMSSN));
            w("nfialiqicms", decXMLPed(x.pICMS));
            w("nfivbcicms", decXMLPed(d("nfivbcicms") + x.vBC));
            w("nfivisento", decXMLPed(Decimal()));
        }
        w("nfiipi_cst", x.cstIPI.trimmed());
        // The rate is replaced by that of the last line, while the value below is summed.
        w("nfipercipi", decXMLPed(x.pIPI));
        w("nfivipi", decXMLPed(d("nfivipi") + x.vIPI));
        // PIS and COFINS under the entry CST the supplier's PIS CST maps to; rates are rates,
        // not summed over the lines of one item
        const QString cst = cstEntrada(x.cstPIS);
        w("nfipis_cst", cst);
        w("nfipis_aliqvalor", decXMLPed(x.vAliqProdPIS));
        w("nfipis_percred", decXMLPed(Decimal()));
        w("nfipis", decXMLPed(x.pPIS));
        w("nficofins_cst", cst);
        w("nficofins_aliqvalor", decXMLPed(x.vAliqProdCOFINS));
        w("nficofins_percred", decXMLPed(Decimal()));
        w("nficofins", decXMLPed(x.pCOFINS));
        if (!gt->vazia()) {
            w("nfigtpauta", decXMLPed(gt->decimal(QStringLiteral("gtpauta"))));
            w("nfigtpautaret", decXMLPed(gt->decimal(QStringLiteral("gtpautaret"))));
            w("nfigtpercrbcicms", decXMLPed(gt->decimal(QStringLiteral("gtpercrbcicms"))));
            w("nfigtpercrbcicmsret", decXMLPed(gt->decimal(QStringLiteral("gtpercrbcicmsret"))));
            w("nfigtaliqiva", decXMLPed(gt->decimal(QStringLiteral("gtaliqiva"))));
            // The file's rate for the substitution goes first; the one from gt is used only where
            // the item still has zero. The other parameters above are taken from gt without such a
            // test.
            if (d("nfigtaliqicmsret").ehZero()) w("nfigtaliqicmsret", decXMLPed(gt->decimal(QStringLiteral("gtaliqicmsret"))));
        }
    }
}

// Spreads one line's ICMS over the item's columns according to group and CST. The item may already
// hold earlier lines of the same product, so bases and values are added while rates are replaced.
// It reads nfivt and nfivdesc at the end, so the caller must have added this line to them before.
void TImportacaoXMLPedido::preencherICMS(TLinhaNF &n, const TItemLidoNFe &x) const
{
    const auto d = [&n](const char *c) { return DecimalLinha(n, c); };
    const auto w = [&n](const char *c, const QVariant &v) { n[QLatin1String(c)] = v; };
    // Origin digit and CST are joined as texts: origin "0" with CST "20" gives "020".
    w("nfigtcst", x.orig + x.cst);
    const QString g = x.grupoICMS, cst = x.cst.trimmed();
    const bool partilha = g == QLatin1String("ICMSPart") && (cst == QLatin1String("10") || cst == QLatin1String("90"));
    // CST 41 in the group ICMSST takes the taxed branch with its bases. In other groups 41 is
    // exempt, so this case has to be tested before the branch for 40, 41 and 50.
    const bool repasse = g == QLatin1String("ICMSST") && cst == QLatin1String("41");
    static const QSet<QString> tributados = {QStringLiteral("00"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
                                             QStringLiteral("45"), QStringLiteral("51"), QStringLiteral("70"), QStringLiteral("80"),
                                             QStringLiteral("81"), QStringLiteral("90")};
    // ICMSPart enters only with CST 10 or 90, through partilha; a group whose name starts with
    // ICMSSN does not enter by its CST at all.
    if (partilha || repasse || (tributados.contains(cst) && g != QLatin1String("ICMSPart") && !g.startsWith(QLatin1String("ICMSSN")))) {
        // With modBC 1 none of the columns below is written, so a new item keeps its zeros there.
        if (x.modBC.trimmed() != QLatin1String("1")) {
            w("nfialiqicms", decXMLPed(x.pICMS));
            w("nfivbcicms", decXMLPed(d("nfivbcicms") + x.vBC));
            w("nfivisento", decXMLPed(Decimal()));
            w("nfivbcicmsret", decXMLPed(d("nfivbcicmsret") + x.vBCST));
            w("nfigtaliqicmsret", decXMLPed(x.pICMSST));
            w("nfivret", decXMLPed(d("nfivret") + x.vICMSST));
        }
    } else if (cst == QLatin1String("40") || cst == QLatin1String("41") || cst == QLatin1String("50")) {
        // For 40, 41 and 50 there is no rate or base, and the line's product value goes to the
        // exempt column.
        w("nfialiqicms", decXMLPed(Decimal()));
        w("nfivbcicms", decXMLPed(Decimal()));
        w("nfivisento", decXMLPed(d("nfivisento") + x.vProd));
    } else if (cst == QLatin1String("60")) {
        w("nfialiqicms", decXMLPed(Decimal()));
        w("nfivbcicms", decXMLPed(Decimal()));
        // CST 60 means that the tax was withheld earlier in the chain, so the base and value come
        // from the file's "Ret" fields and not from vBCST and vICMSST.
        w("nfivbcicmsret", decXMLPed(d("nfivbcicmsret") + x.vBCSTRet));
        w("nfivret", decXMLPed(d("nfivret") + x.vICMSSTRet));
        w("nfivisento", decXMLPed(Decimal()));
    }
    // Recomputed from the item's sums, not added per line: a line of 100 with base 100 gives 0,
    // and a second of 50 with base 30 gives 150 - 0 - 130 = 20.
    w("nfivoutros", decXMLPed(d("nfivt") - d("nfivdesc") - d("nfivbcicms")));
}

// Most totals are the file's own; the exempt and the other values are summed from the items, so
// they follow the rules of preencherICMS.
void TImportacaoXMLPedido::preencherTotais()
{
    Decimal isento, outros;
    for (const TLinhaNF &i : m_itens) {
        isento += DecimalLinha(i, "nfivisento");
        outros += DecimalLinha(i, "nfivoutros");
    }
    const std::pair<const char *, Decimal> t[] = {{"nfbcicms", m_nota.vBC}, {"nfvicms", m_nota.vICMS}, {"nfbcicmssub", m_nota.vBCST},
                                                  {"nfvicmssub", m_nota.vST}, {"nfvp", m_nota.vProd},    {"nfvf", m_nota.vFrete},
                                                  {"nfvs", m_nota.vSeg},      {"nfvipi", m_nota.vIPI},   {"nfvodesc", m_nota.vDesc},
                                                  {"nfvodesp", m_nota.vOutro}, {"nfvc", m_nota.vNF},     {"nfvisento", isento},
                                                  {"nfvoutros", outros}};
    for (const auto &[c, v] : t) m_cab[QLatin1String(c)] = decXMLPed(v);
}

void TImportacaoXMLPedido::inserirParcelas()
{
    const int cobranca = ValorInteiro(SelecionarValor(QStringLiteral("select fortccod from forn where forparcod = :0"), m_e.parceiro()));
    // A supplier without a billing type, or a file without instalments, leaves the entry's
    // instalments as they are.
    if (cobranca <= 0 || m_nota.duplicatas.empty()) return;
    const QString des = ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), cobranca));
    // numbered after the order's instalments, so that the instalment key stays unique
    int cod = 0;
    // Starts from the highest number in use: after the order's instalments 1 and 2, the file's
    // first one gets 3. The order's instalments stay and the file's are added to them.
    for (const TParcelaNFPg &p : m_e.Parcelas) cod = std::max(cod, p.Cod);
    for (const TDuplicataLidaNFe &dup : m_nota.duplicatas) m_e.Parcelas << TParcelaNFPg{++cod, cobranca, des, dup.vDup, dup.dVenc};
}

// ---- confrontation ------------------------------------------------------------------------------

void TImportacaoXMLPedido::confrontar()
{
    linha(QStringLiteral("<br>"));
    linha(Texto(QStringLiteral("CONFRONTANDO NOTA COM PEDIDO DE COMPRA: "), true, kPretoXMLPed));
    if (m_criticas != 0) return;
    // The file's header values replace the entry's without a line in the report; the totals are
    // compared further down.
    for (const char *c : kCabecalhoXMLPed)
        if (m_cab.contains(QLatin1String(c))) m_e.NF[QLatin1String(c)] = m_cab.value(QLatin1String(c));
    linha(Separador());
    linha(QStringLiteral("CONFRONTANDO ITENS DA NOTA"));
    linha(Separador());
    QHash<QPair<int, int>, int> itemXML;   // the file's item of each product and packaging
    // preencherItens made one item per product and packaging, so no insert here replaces another.
    for (int k = 0; k < m_itens.size(); ++k) itemXML.insert({InteiroLinha(m_itens[k], "nfipprocod"), InteiroLinha(m_itens[k], "nfipuvessegcod")}, k);
    // Goes through the entry's items, not the file's: an item the file does not bring keeps its
    // values, and nothing is added to m_e.Itens here.
    for (TLinhaNF &n : m_e.Itens) {
        const int produto = InteiroLinha(n, "nfipprocod"), embalagem = InteiroLinha(n, "nfipuvessegcod");
        linha(Tabela(QStringLiteral("<tr>") + Celula(QString::number(produto), 100) + Celula(Esc(descricaoProduto(produto, embalagem)), 500) +
                         QStringLiteral("</tr>"),
                     false, QStringLiteral("600")));
        linha(Tabela(QString(), false, QStringLiteral("600")));
        const int kx = itemXML.value({produto, embalagem}, -1);
        if (kx < 0) continue;
        const TLinhaNF *x = &m_itens[kx];
        // The item gets the key of the supplier's note, so that it agrees with the header copied
        // above.
        for (const char *c : {"nfinfempparcod", "nfinfparcod", "nfinfnum", "nfinfserie"}) n[QLatin1String(c)] = x->value(QLatin1String(c));
        n[QStringLiteral("nfippcod")] = m_e.pedido();
        // A zero quantity gives 0 instead of a division by zero. Prices are compared as texts with
        // 4 decimals, so 3.33333 and 3.33334 count as equal.
        const auto unitario = [](const TLinhaNF &l) {
            const Decimal q = DecimalLinha(l, "nfiqtde");
            return (q.ehZero() ? Decimal() : DecimalLinha(l, "nfivt") / q).paraTextoBR(4, true);
        };
        // Has to come before the loop below, which overwrites the quantity and total of n with
        // those of the file; afterwards both prices would be the same.
        const QString up = unitario(n), ux = unitario(*x);
        if (up != ux) linha(LinhaDivergencia(QStringLiteral("Valor Unitário"), up, ux, QStringLiteral("erro")));
        for (const char *c : kConfrontoItemXMLPed) confrontarCampo(n, *x, c);
    }
    linha(QStringLiteral("</table>"));
    linha(Separador());
    linha(QStringLiteral("CONFRONTANDO TOTAIS DA NOTA"));
    linha(Separador());
    linha(Tabela(QString(), false, QStringLiteral("650")));
    // The note's row and m_cab have the same shape as an item, so the totals go through the same
    // comparison and overwriting.
    for (const char *c : kConfrontoTotaisXMLPed) confrontarCampo(m_e.NF, m_cab, c);
    linha(QStringLiteral("</table>"));
}

// Reports a difference and then gives the entry the file's value. The old value appears in that
// line only, so the line has to be written before the assignment.
void TImportacaoXMLPedido::confrontarCampo(TLinhaNF &nota, const TLinhaNF &xml, const char *coluna)
{
    const QString c = QLatin1String(coluna);
    const bool texto = kColunasTextoXMLPed.contains(c);
    const QVariant p = nota.value(c), x = xml.value(c);
    // Codes and units are compared as trimmed texts, so "01" and "1" differ; the other columns are
    // compared as decimals, whatever type the two rows hold.
    const bool iguais = texto ? ValorTexto(p).trimmed() == ValorTexto(x).trimmed() : ValorDecimal(p) == ValorDecimal(x);
    if (!iguais) linha(LinhaDivergencia(Esc(rotuloXMLPed(c)), Esc(textoValorXMLPed(p, texto)), Esc(textoValorXMLPed(x, texto)), QStringLiteral("advertencia")));
    // Assigned even when both are equal. A column the file's row does not have arrives as an
    // invalid value, is shown as " - " when it differs, and empties the entry's column.
    nota[c] = x;
}
