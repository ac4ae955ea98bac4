/*
 * Turns four result sets (invoices, parties, items, products) into finished NF-e notes, one for
 * each invoice that has items. Preencher first indexes party and product rows by code and groups
 * the item rows by invoice, then takes each invoice through iniciarNota, adicionarItem for its
 * rows and finalizarNota. These steps share the note under construction and its side data and
 * sums, which iniciarNota resets. They also share the party and product cursors, so a look-up has
 * to succeed before columns are read and a later look-up moves the row away. Header and recipient
 * come before the items, which need the tax regime and the recipient's state; weights, payment and
 * access key come last.
 */
#include "edocs/nfe/PreenchimentoNFe.h"

#include "edocs/nfe/EscritorNFe.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/RotinasNFe.h"
#include "framework/output/LayoutTexto.h"
#include "framework/text/Acentos.h"
#include "framework/text/TratamentoTexto.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace {

// Entries beyond this count are dropped without an error, so the order of the calls in
// informacoesAdicionais decides which ones survive.
const int kMaxObsCont = 9;

QString nomeHomologacao() { return QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"); }

// An entry of the additional information is kept only with a value.
bool temValorObs(const QString &v)
{
    // "." and "0" are the placeholders used while filling: iniciarNota starts the representative's
    // name as ".", cobrar gives "." for a missing charge type, and a zero code turned into text
    // gives "0".
    const QString t = v.trimmed();
    return !t.isEmpty() && t != QLatin1String(".") && t != QLatin1String("0");
}

QString d2(const Decimal &d) { return d.paraTexto(2); }
QString d4(const Decimal &d) { return d.paraTexto(4); }

// Joins the digits of area code and number and keeps the result only at 6 to 14 digits: "(31)"
// with "3333-4444" gives the ten digits 3133334444, while a lone area code gives an empty text.
QString telefone(const QString &ddd, const QString &fone)
{
    const QString f = ApenasNumeros(ddd) + ApenasNumeros(fone);
    return f.size() >= 6 && f.size() <= 14 ? f : QString();
}

// Restores lost leading zeros: "1310-100" has seven digits and becomes "01310100". With more than
// eight digits the last eight stay, and a text without digits stays empty instead of becoming
// eight zeros.
QString cep(const QString &texto)
{
    const QString c = ApenasNumeros(texto);
    return c.isEmpty() ? QString() : c.rightJustified(8, QLatin1Char('0')).right(8);
}

// The address of a party's row: its own municipality, or (entrega) the delivery one; the
// number as the layout asks something there.
TEnderecoNFe enderecoDaParte(TConsulta &p, bool entrega, const QString &numero)
{
    auto texto = [&p](const char *coluna) { return p.texto(QString::fromLatin1(coluna)); };
    // The prefix reaches only the municipality code, its name and the state (ent_muncodibge,
    // ent_mundes, ent_ufsigla). Street, district, postal code and phone are read from the same
    // columns in both cases.
    const QString mun = entrega ? QStringLiteral("ent_") : QString();
    TEnderecoNFe e;
    e.xLgr = LimparTextoNFe(texto("parrua")).left(60);
    e.nro = numero;
    e.xCpl = numero;
    e.xBairro = LimparTextoNFe(texto("parbai")).left(60);
    e.cMun = p.inteiro(mun + QStringLiteral("muncodibge"));
    e.xMun = LimparTextoNFe(p.texto(mun + QStringLiteral("mundes"))).left(60);
    e.UF = p.texto(mun + QStringLiteral("ufsigla")).trimmed();
    e.CEP = cep(texto("parcep"));
    e.fone = telefone(texto("pardddfone"), texto("parfone"));
    return e;
}

// An invalid or empty date gives an invalid QDateTime, which the exit date uses to mean "not
// written". A missing time counts as midnight, so a date alone still gives a valid moment.
QDateTime dataHora(const QDate &d, const QTime &t)
{
    if (!d.isValid() || EhDataVazia(d)) return {};
    return QDateTime(d, t.isValid() ? t : QTime(0, 0));
}

// The codes pisCofins accepts; one outside this set raises there. The set is built once, on the
// first call.
const QSet<QString> &cstsPisCofinsConhecidos()
{
    static const QSet<QString> s = {
        QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05"),
        QStringLiteral("06"), QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("49"),
        QStringLiteral("50"), QStringLiteral("51"), QStringLiteral("52"), QStringLiteral("53"), QStringLiteral("54"),
        QStringLiteral("55"), QStringLiteral("56"), QStringLiteral("60"), QStringLiteral("61"), QStringLiteral("62"),
        QStringLiteral("63"), QStringLiteral("64"), QStringLiteral("65"), QStringLiteral("66"), QStringLiteral("67"),
        QStringLiteral("70"), QStringLiteral("71"), QStringLiteral("72"), QStringLiteral("73"), QStringLiteral("74"),
        QStringLiteral("75"), QStringLiteral("98"), QStringLiteral("99")};
    return s;
}

// The codes icms accepts under Simples Nacional, checked after the default for supplier returns
// has been applied.
const QSet<QString> &csosnsConhecidos()
{
    static const QSet<QString> s = {QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"), QStringLiteral("201"),
                                    QStringLiteral("202"), QStringLiteral("203"), QStringLiteral("300"), QStringLiteral("400"),
                                    QStringLiteral("500"), QStringLiteral("900")};
    return s;
}

} // namespace

// Accents go first, then simplified() trims the ends and folds line breaks, tabs and repeated
// spaces into single spaces. Callers cut to the field's length after this call, so the limit
// counts the characters that are really written.
QString LimparTextoNFe(const QString &texto) { return RemoverAcentos(texto).simplified(); }

// Reads the row the cursor stands on, so the caller must have moved it to the issuer first. The
// tax regime is not a column of that row; iniciarNota sets CRT separately.
void PreencherEmitenteNFe(TConsulta &p, TEmitenteNFe &e)
{
    e.CNPJ = ApenasAlfanumericos(p.texto(QStringLiteral("parcnpjcpf")));
    e.xNome = LimparTextoNFe(p.texto(QStringLiteral("pardes"))).left(60);
    e.xFant = LimparTextoNFe(p.texto(QStringLiteral("parfan"))).left(60);
    e.ender = enderecoDaParte(p, false, QStringLiteral("."));
    e.IE = ApenasNumeros(p.texto(QStringLiteral("parierg")));
}

// Takes the carrier from its party row and the vehicle from the invoice's row, so both cursors
// must already be in place.
void PreencherTransporteNFe(TConsulta &p, TConsulta &nota, TTransporteNFe &t)
{
    const QString docT = ApenasAlfanumericos(p.texto(QStringLiteral("parcnpjcpf")));
    // A document of ten characters or fewer leaves the whole structure as it was: no carrier, and
    // no vehicle either, even if the invoice has a plate.
    if (docT.size() <= 10) return;
    t.temTransportadora = true;
    if (docT.size() == 11) t.transporta.CPF = docT;
    else t.transporta.CNPJ = docT;
    t.transporta.xNome = LimparTextoNFe(p.texto(QStringLiteral("pardes"))).left(60);
    const QString ieT = p.texto(QStringLiteral("parierg")).trimmed();
    // The word is kept as it is because the digit filter would reduce it to an empty text.
    t.transporta.IE = ieT.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0 ? QStringLiteral("ISENTO") : ApenasNumeros(ieT);
    t.transporta.xEnder = LimparTextoNFe(p.texto(QStringLiteral("parrua"))).left(60);
    t.transporta.xMun = LimparTextoNFe(p.texto(QStringLiteral("mundes"))).left(60);
    t.transporta.UF = p.texto(QStringLiteral("ufsigla")).trimmed();
    t.placa = ApenasAlfanumericos(nota.texto(QStringLiteral("veiplaca")));
    t.UFVeiculo = LimparTextoNFe(nota.texto(QStringLiteral("veiufplaca")));
    t.RNTC = LimparTextoNFe(nota.texto(QStringLiteral("vei_rntc")));
}

// A null p means the party was not found: document, name and address then stay empty, and outside
// the test environment the recipient ends up as a non-contributor (indIEDest 9). With a row, the
// address uses the delivery municipality, which iniciarNota later relies on to compare states.
void PreencherDestinatarioNFe(TConsulta *p, int tpAmb, TDestinatarioNFe &d)
{
    QString doc, ieDest, nomeDest;
    if (p) {
        doc = ApenasAlfanumericos(p->texto(QStringLiteral("parcnpjcpf")));
        // a customer's registration of its delivery address, any other party's own
        ieDest = (p->nulo(QStringLiteral("cliparcod")) ? p->texto(QStringLiteral("parierg")) : p->texto(QStringLiteral("cli_ie_ent"))).trimmed();
        nomeDest = p->texto(QStringLiteral("pardes")).left(60);
        d.ender = enderecoDaParte(*p, true, QStringLiteral("*"));
        d.email = p->texto(QStringLiteral("paremail")).trimmed().left(60);
    }
    // Only the identification is replaced here. The address and e-mail filled above remain those
    // of the real party, so the state comparison gives the same result in both environments.
    if (tpAmb == 2) {
        // the test environment's rules: fixed name, the authority's test CNPJ, no IE
        d.xNome = nomeHomologacao();
        d.CNPJ = QStringLiteral("99999999000191");
        d.IE.clear();
        d.indIEDest = 9;
    } else {
        d.xNome = LimparTextoNFe(nomeDest).left(60);
        if (doc.size() == 11) d.CPF = doc;
        else d.CNPJ = doc;
        d.IE = ApenasNumeros(ieDest);
        // Tested on the raw text, since d.IE has lost its letters by now. "ISENTO" gives 2 with an
        // empty IE, no digits at all gives 9, and a number gives 1.
        if (ieDest.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0) d.indIEDest = 2;
        else d.indIEDest = d.IE.isEmpty() ? 9 : 1;
    }
}

QString CampoObservacaoNFe(const QString &nome)
{
    // Percent signs vanish, and a dot becomes a space before RemoverEspacos runs, so "Ped.Interno"
    // is treated exactly like "Ped Interno".
    QString s = RemoverAcentos(nome, false, false);
    s.remove(QLatin1Char('%'));
    s.replace(QLatin1Char('.'), QLatin1Char(' '));
    return RemoverEspacos(s);
}

// Returns the trimmed code only if its length is 8, 12, 13 or 14, its characters are digits and
// its check digit agrees; anything else gives an empty text, so an internal code typed as a
// barcode does not reach the note.
QString GTINValido(const QString &codigo)
{
    const QString g = codigo.trimmed();
    if (!(g.size() == 8 || g.size() == 12 || g.size() == 13 || g.size() == 14)) return {};
    // isDigit() also accepts digits of other scripts, hence the extra limit to ASCII.
    for (QChar c : g)
        if (!c.isDigit() || c.unicode() > 127) return {};
    int soma = 0;
    // Weights 3 and 1 alternate from the digit beside the check digit leftwards. For 12345670 the
    // sum is 21+6+15+4+9+2+3 = 60; the outer modulo in the next line turns 10 - 0 into 0, which
    // matches the last digit.
    for (int i = g.size() - 2, peso = 3; i >= 0; --i, peso = peso == 3 ? 1 : 3) soma += g.at(i).digitValue() * peso;
    return (10 - soma % 10) % 10 == g.back().digitValue() ? g : QString();
}

// Reads one item row into values already rounded and chosen by tax code. It decides what each
// value is; icms and pisCofins decide which of them are written. The cursor must stand on the
// item's row.
ValoresItemNFe ValoresItemNFe::DaLinha(TConsulta &q, bool mostraDesconto)
{
    static const QSet<QString> tributado = {QStringLiteral("00"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("51"), QStringLiteral("70")};
    static const QSet<QString> semValores = {QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("41"), QStringLiteral("50"), QStringLiteral("60"), QStringLiteral("90")};
    static const QSet<QString> comST = {QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("70")};
    static const QSet<QString> semST = {QStringLiteral("00"), QStringLiteral("20"), QStringLiteral("40"), QStringLiteral("41"),
                                        QStringLiteral("50"), QStringLiteral("51"), QStringLiteral("60"), QStringLiteral("90")};
    auto dec = [&q](const char *coluna) { return q.decimal(QString::fromLatin1(coluna)); };
    ValoresItemNFe v;
    // The stored code is the origin digit followed by the two-digit CST: "120" gives origin 1 and
    // CST "20".
    const QString cstCompleto = q.texto(QStringLiteral("nficstcod")).trimmed();
    v.origem = cstCompleto.left(1).toInt();
    v.cst = cstCompleto.mid(1, 2);
    bool numerico = false;
    const int cstNumero = v.cst.toInt(&numerico);
    // 40, 41 and 50 share one layout group, so all three become 40 while v.cst keeps the real
    // code. A CST that is not a number gives -1, which icms sends to its default group.
    v.grupo = v.cst == QLatin1String("40") || v.cst == QLatin1String("41") || v.cst == QLatin1String("50") ? 40 : (numerico ? cstNumero : -1);
    const bool a = tributado.contains(v.cst), b = semValores.contains(v.cst);
    // Among the taxed codes a list price above zero selects 1 and its absence 3. The values
    // outside that pair do not reach the XML, because base() in icms replaces them.
    v.modBC = a ? (dec("nfivlpautaicms") > Decimal(0) ? 1 : 3) : (b ? 9 : 999);
    // The reduction column is read for these three codes only; a leftover percentage on an item
    // with CST 00 or 10 is ignored.
    const bool reducao = v.cst == QLatin1String("20") || v.cst == QLatin1String("51") || v.cst == QLatin1String("70");
    v.pRedBC = (reducao ? dec("nfipercredbcicms") : (a || b) ? Decimal() : Decimal(9)).arredondado(4);
    auto icmsValor = [&](const char *coluna) { return (a ? dec(coluna) : b ? Decimal() : Decimal(9)).arredondado(2); };
    v.vBC = icmsValor("nfibcicms");
    v.pICMS = icmsValor("nfialiqicms");
    v.vICMS = icmsValor("nfivlicms");
    const bool st = comST.contains(v.cst), sst = semST.contains(v.cst);
    v.modBCST = st ? (dec("nfivlpautaicmsst") > Decimal(0) ? 5 : 4) : (sst ? 99 : 999);
    // A negative substitution value counts as zero for the codes that carry ST; codes known to
    // have none give zero whatever the columns hold.
    auto stValor = [&](const char *coluna) { return (st ? std::max(dec(coluna), Decimal()) : sst ? Decimal() : Decimal(9)).arredondado(2); };
    v.pRedBCST = stValor("nfipercredbcicmsst");
    v.vBCST = stValor("nfibcicmsst");
    v.pICMSST = stValor("nfialiqicmsst");
    v.vICMSST = stValor("nfivlicmsst");
    v.pCredSN = dec("nfialiqcredsn");
    v.vCredICMSSN = dec("nfivlcredicmssn");

    v.cstPisCofins = q.texto(QStringLiteral("nficstpiscofinscod")).trimmed();
    const QString &pc = v.cstPisCofins;
    const bool aliq = pc == QLatin1String("01") || pc == QLatin1String("02"), qtde = pc == QLatin1String("03");
    // Covers "04" to "09". Codes such as "49" or "99" match none of the three tests, keep an empty
    // group name and are written by pisCofins as the "Outr" group.
    const bool nt = pc.size() == 2 && pc.at(0) == u'0' && pc.at(1) >= u'4' && pc.at(1) <= u'9';
    v.grupoPisCofins = aliq ? QStringLiteral("Aliq") : qtde ? QStringLiteral("Qtde") : nt ? QStringLiteral("NT") : QString();
    v.vBCPisCofins = (aliq ? dec("nfivl") : Decimal()).arredondado(2);
    v.pPIS = (aliq ? dec("nfialiqpis") : Decimal()).arredondado(2);
    v.pCOFINS = (aliq ? dec("nfialiqcofins") : Decimal()).arredondado(2);
    // The per-quantity case multiplies a quantity by a money value per unit, so base and rate keep
    // four decimals here, against two in the percentage case.
    v.qBCProd = (qtde ? dec("nfiqtde") : Decimal()).arredondado(4);
    v.vAliqProdPIS = (qtde ? dec("nfivlpautapis") : Decimal()).arredondado(4);
    v.vAliqProdCOFINS = (qtde ? dec("nfivlpautacofins") : Decimal()).arredondado(4);
    v.vPIS = dec("nfivlpis").arredondado(2);
    v.vCOFINS = dec("nfivlcofins").arredondado(2);

    const Decimal qtd = dec("nfiqtde");
    // Without the per-item discount the stored unit price, total and discount go out as they are;
    // otherwise all three are derived from the table price, so that total less discount leads back
    // to the sold amount.
    if (!mostraDesconto) {
        v.vUnCom = dec("nfivlunit").arredondado(4);
        v.vProd = dec("nfivl").arredondado(2);
        v.vDesc = dec("nfivldesc").arredondado(2);
    } else {
        // the discount shown per item: table value x quantity - sold total
        const Decimal tabela = dec("nfivv") * qtd, vendido = dec("nfivt");
        // With a table price of 10.00, quantity 3 and 27.00 sold, d is 3.00: the item shows unit
        // 10.00, total 30.00 and discount 3.00. Sold at 33.00, d is -3.00 and the item shows unit
        // 33.00 / 3 = 11.00 and total 33.00.
        const Decimal d = tabela - vendido;
        // The test for a zero quantity prevents a division by zero when the unit price has to come
        // from the sold total.
        v.vUnCom = d.arredondado(4) > Decimal() ? dec("nfivv").arredondado(4) : (qtd.ehZero() ? Decimal() : (vendido / qtd).arredondado(4));
        v.vProd = d.arredondado(2) > Decimal() ? tabela.arredondado(2) : vendido.arredondado(2);
        v.vDesc = d > Decimal() ? d.arredondado(2) : d < Decimal() ? dec("nfivdesc") : Decimal();
    }
    return v;
}

TPreenchimentoNFe::TPreenchimentoNFe(const TConfiguracaoNFe &config, TParametrosPreenchimentoNFe parametros)
    : m_cfg(config), m_par(std::move(parametros))
{
}

// The cursors are kept by pointer for the whole run and are left on other rows afterwards. An item
// with an unknown tax code raises out of this method, so the caller then gets no notes at all, not
// even those already finished.
QList<TNotaNFe> TPreenchimentoNFe::Preencher(TConsulta &notas, TConsulta &partes, TConsulta &itens, TConsulta &produtos)
{
    m_partes = &partes;
    m_linhasPartes.clear();
    // The index maps each party code to its row number; if a code repeats, the later row wins.
    for (partes.primeiro(); !partes.eof(); partes.proximo()) m_linhasPartes.insert(partes.inteiro(QStringLiteral("parcod")), partes.linha());
    m_produtos = &produtos;
    m_linhasProdutos.clear();
    for (produtos.primeiro(); !produtos.eof(); produtos.proximo()) {
        const int procod = produtos.inteiro(QStringLiteral("procod"));
        m_linhasProdutos.insert(chaveProduto(procod, produtos.inteiro(QStringLiteral("uvecod"))), produtos.linha());
        // The first row met for a product is also stored under packaging -1, as the fallback
        // irParaProduto uses when an item's own packaging is not found.
        if (!m_linhasProdutos.contains(chaveProduto(procod, -1))) m_linhasProdutos.insert(chaveProduto(procod, -1), produtos.linha());
    }
    m_crt = ValorInteiro(SelecionarValor(QStringLiteral("select emp_crt from emp where empparcod = :0"), m_cfg.empresa));
    // A regime outside 1 to 4 counts as 3, which makes icms use the CST groups instead of
    // demanding a CSOSN.
    if (m_crt < 1 || m_crt > 4) m_crt = 3;

    // the item rows of each invoice, in the configured order
    QHash<int, QList<int>> linhas;
    for (itens.primeiro(); !itens.eof(); itens.proximo()) linhas[itens.inteiro(QStringLiteral("nfinfcod"))].append(itens.linha());
    // Sorting moves both the item and the product cursor, so it is finished for every invoice
    // before any note is started.
    for (QList<int> &l : linhas) ordenarItens(itens, l);

    m_notas.clear();
    for (notas.primeiro(); !notas.eof(); notas.proximo()) {
        const QList<int> doItem = linhas.value(notas.inteiro(QStringLiteral("nfcod")));
        if (doItem.isEmpty()) continue;   // an invoice without items makes no note
        iniciarNota(notas);
        for (int l : doItem) {
            // adicionarItem reads the current row, and the sorted order differs from the cursor's
            // own, so each row is visited by its number.
            itens.irPara(l);
            adicionarItem(itens);
        }
        finalizarNota();
    }
    // Hands the notes over and leaves the member empty, so this object does not keep a second copy
    // of them.
    return std::exchange(m_notas, {});
}

// Product in the high 32 bits, packaging in the low 32. The unsigned cast matters for -1: product
// 5 gives 0x5FFFFFFFF, whereas a sign-extended -1 would set all the bits and give every product
// the same key.
qint64 TPreenchimentoNFe::chaveProduto(int procod, int uvecod) { return (qint64(procod) << 32) | quint32(uvecod); }

// True means the product was found, not necessarily the packaging, since the fallback row may
// belong to another one; callers that need the exact packaging compare uvecod again. On false the
// cursor stays where it was.
bool TPreenchimentoNFe::irParaProduto(int procod, int uvecod)
{
    int linha = m_linhasProdutos.value(chaveProduto(procod, uvecod), -1);
    if (linha < 0) linha = m_linhasProdutos.value(chaveProduto(procod, -1), -1);
    if (linha < 0) return false;
    m_produtos->irPara(linha);
    return true;
}

// Rearranges the row numbers, not the rows. Keys are collected first because reading them moves
// the cursors, which a comparison during the sort could not afford.
void TPreenchimentoNFe::ordenarItens(TConsulta &itens, QList<int> &linhas)
{
    // conf_nfe_ordem_default: 0 code, 1 description, 2 reference, 3 CFOP; any other as 0
    const int ordem = m_cfg.ordemItens >= 0 && m_cfg.ordemItens <= 3 ? m_cfg.ordemItens : 0;
    struct Chave {
        int linha;
        qlonglong numero;
        QString texto;
    };
    QList<Chave> chaves;
    for (int l : linhas) {
        itens.irPara(l);
        Chave c{l, 0, {}};
        if (ordem == 0) c.numero = itens.inteiro(QStringLiteral("nfiprocod"));
        else if (ordem == 3) c.numero = itens.inteiro(QStringLiteral("nficfopcod"));
        else if (irParaProduto(itens.inteiro(QStringLiteral("nfiprocod")), itens.inteiro(QStringLiteral("nfiuvecod"))))
            c.texto = ordem == 1 ? m_produtos->texto(QStringLiteral("prodes")) + QLatin1Char(' ') + m_produtos->texto(QStringLiteral("uvedes"))
                                 : m_produtos->texto(QStringLiteral("proref"));
        chaves.append(c);
    }
    // One comparison serves all four orders: by code or CFOP the texts are all empty, by
    // description or reference the numbers are all 0. Equal keys keep the order of the query, and
    // an item whose product is gone has an empty text and sorts first.
    std::stable_sort(chaves.begin(), chaves.end(), [](const Chave &a, const Chave &b) {
        return a.numero != b.numero ? a.numero < b.numero : QString::compare(a.texto, b.texto) < 0;
    });
    for (int i = 0; i < chaves.size(); ++i) linhas[i] = chaves.at(i).linha;
}

// On false the cursor still stands on the party looked up before, so reading m_partes then would
// take another party's data. Every use has to be guarded by the result.
bool TPreenchimentoNFe::irParaParte(int parcod)
{
    const int linha = m_linhasPartes.value(parcod, -1);
    if (linha < 0) return false;
    m_partes->irPara(linha);
    return true;
}

// Resets the shared state first, so nothing of the previous invoice leaks into this one. The order
// inside matters: issuer before the header's municipality, recipient before the destination and
// consumer flags, and nfcod before cobrar searches by it.
void TPreenchimentoNFe::iniciarNota(TConsulta &q)
{
    m_nota = TNotaNFe();
    m_dados = DadosNota();
    m_somas = Somas();
    TNotaNFe &n = m_nota;
    n.nfcod = q.inteiro(QStringLiteral("nfcod"));
    TConsulta &p = *m_partes;

    TEmitenteNFe &e = n.emitente;
    if (irParaParte(q.inteiro(QStringLiteral("nfempparcod")))) PreencherEmitenteNFe(p, e);
    e.CRT = m_crt;

    TIdeNFe &i = n.ide;
    i.cUF = irParaParte(q.inteiro(QStringLiteral("nfempparcod"))) ? p.inteiro(QStringLiteral("ufcodibge")) : 0;
    i.nNF = q.inteiro(QStringLiteral("nfnum"));
    // An invoice that already has a key keeps the numeric code in it, so filling it again does not
    // give it a different code; one is drawn only when the key yields none.
    const QString cNF = CodigoNumericoDaChave(q.texto(QStringLiteral("nfechave_atual")));
    i.cNF = cNF.isEmpty() ? SortearCodigoNumericoNFe(i.nNF) : cNF;
    i.natOp = LimparTextoNFe(q.texto(QStringLiteral("opnfdes"))).left(60);
    i.serie = q.texto(QStringLiteral("nfserie")).trimmed().toInt();
    const QTime hora = q.dataHora(QStringLiteral("nfcadhorario")).time();
    i.dhEmi = dataHora(q.data(QStringLiteral("nfdtemi")), hora);
    const QVariant hs = q.valor(QStringLiteral("nfhrsai"));
    // Without an exit time of its own the exit takes the time from nfcadhorario, the same one the
    // issue uses, so equal dates then give equal moments.
    i.dhSaiEnt = dataHora(q.data(QStringLiteral("nfdtsai")), hs.isValid() ? hs.toTime() : hora);
    // An exit earlier than the issue is left out of the note: issued on a day at 14:00 with an
    // exit at 09:00 of the same day, it becomes invalid and is not written.
    if (i.dhSaiEnt.isValid() && i.dhSaiEnt < i.dhEmi) i.dhSaiEnt = {};
    i.tpNF = q.texto(QStringLiteral("opnfnat")).trimmed() == QLatin1String("E") ? 0 : 1;
    i.cMunFG = e.ender.cMun;
    i.tpImp = m_cfg.tpImp;
    // The parameter counts from 0 and the layout from 1. Parameter 0 is thus normal issue; any
    // other value also brings the contingency time and justification below.
    i.tpEmis = m_par.tipoEmissao + 1;
    i.tpAmb = m_cfg.tpAmb;
    // This flag has three effects: purpose 4 in the header, a default CSOSN in icms, and through
    // the purpose a note without payment.
    m_dados.devolucaoFornecedor = q.texto(QStringLiteral("opnftopnfcod")).trimmed() == QLatin1String("DF");
    i.finNFe = m_dados.devolucaoFornecedor ? 4 : 1;
    i.procEmi = 0;
    i.verProc = QStringLiteral("Zorvane");
    if (i.tpEmis != 1) {
        i.dhCont = m_par.contingencia;
        i.xJust = m_par.justificativa.trimmed().left(256);
    }

    TDestinatarioNFe &d = n.dest;
    const int destinatario = q.inteiro(QStringLiteral("nfparcod"));
    const bool achou = irParaParte(destinatario);
    PreencherDestinatarioNFe(achou ? &p : nullptr, m_cfg.tpAmb, d);
    if (achou) m_dados.fantasia = QString::number(destinatario) + QStringLiteral(" - ") + p.texto(QStringLiteral("parfan")).trimmed();
    // Compares the recipient's delivery state with the issuer's: "EX" gives 3, equal states 1,
    // different ones 2. Two empty states also compare as equal.
    i.idDest = d.ender.UF == QLatin1String("EX") ? 3 : (d.ender.UF == e.ender.UF ? 1 : 2);
    // A recipient with a CPF or without a state registration counts as final consumer. In the test
    // environment indIEDest is fixed at 9, so this is 1 for every note there.
    i.indFinal = (!d.CPF.isEmpty() || d.indIEDest == 9) ? 1 : 0;

    const QVariant devol = q.valor(QStringLiteral("nfdevolnfcod"));
    if (devol.isValid()) referenciar(devol.toInt());
    cobrar(q);

    m_dados.opnfcpr = q.texto(QStringLiteral("opnfcpr")).trimmed();
    m_dados.vNF = q.decimal(QStringLiteral("nfvl")).arredondado(2);
    m_dados.carregamento = QString::number(q.inteiro(QStringLiteral("nfcarcod")));
    // The placeholder makes informacoesAdicionais drop the RCA entry when no representative is
    // found.
    m_dados.rcades = QStringLiteral(".");
    if (irParaParte(q.inteiro(QStringLiteral("pvrcaparcod")))) {
        m_dados.rcades = p.texto(QStringLiteral("pardes")).trimmed();
        m_dados.rcacel = p.texto(QStringLiteral("parcel")).trimmed();
    }
    m_dados.pvcod = QString::number(q.inteiro(QStringLiteral("pvcod")));
    m_dados.obs = q.texto(QStringLiteral("nfobs"));
    if (irParaParte(q.inteiro(QStringLiteral("nfmotparcod")))) {
        m_dados.motNome = p.texto(QStringLiteral("pardes"));
        m_dados.motCPF = p.texto(QStringLiteral("parcnpjcpf")).trimmed();
        if (m_dados.motCPF.isEmpty()) m_dados.motCPF = QStringLiteral("0");
    }
    m_dados.pedcli = q.texto(QStringLiteral("pvpedcli")).trimmed();
    m_dados.plano = q.texto(QStringLiteral("plano")).trimmed();
    // the invoice's own weights and volumes count once; without them the items' packaging
    m_dados.pesoBruto = q.decimal(QStringLiteral("nfpesobruto"));
    m_dados.pesoLiquido = q.decimal(QStringLiteral("nfpesoliq"));
    const Decimal numVol = q.decimal(QStringLiteral("nfnumvol")), vol = q.decimal(QStringLiteral("nfvol"));
    // nfnumvol comes first, then nfvol; when neither is above zero the note still declares one
    // volume.
    m_dados.volumes = (numVol > Decimal(0) ? numVol : vol > Decimal(0) ? vol : Decimal(1)).arredondado(0);

    TTransporteNFe &t = n.transp;
    t.modFrete = q.texto(QStringLiteral("nftipofrete")).trimmed() == QLatin1String("C") ? 0 : 1;
    if (irParaParte(q.inteiro(QStringLiteral("nftranspcod")))) PreencherTransporteNFe(p, q, t);
}

// The joins are inner ones, so an invoice without its nfe row or municipality, or one of another
// company, simply adds no reference and raises nothing.
void TPreenchimentoNFe::referenciar(int nfdevolnfcod)
{
    auto r = AbrirConsulta(QStringLiteral("select ufcodibge, nfdtemi, parcnpjcpf, nfnum, nfserie, nfechave from nf "
                                          "join nfe on nfenfcod = nfcod join par on parcod = nfparcod "
                                          "join mun on muncod = parmuncod join uf on ufsigla = munufsigla "
                                          "where nfcod = :0 and nfempparcod = :1"),
                           {nfdevolnfcod, m_cfg.empresa});
    if (r->vazia() || r->inteiro(QStringLiteral("nfnum")) <= 0) return;
    TReferenciaNFe ref;
    const QString chave = r->texto(QStringLiteral("nfechave")).trimmed();
    // A stored key is enough by itself and goes without its "NFe" prefix. Without one the
    // reference is made of the paper invoice's fields, where an issue in March 2024 gives AAMM
    // "2403".
    if (!chave.isEmpty()) {
        ref.refNFe = chave.startsWith(QLatin1String("NFe")) ? ChaveSemPrefixo(chave) : chave;
    } else {
        ref.cUF = r->inteiro(QStringLiteral("ufcodibge"));
        ref.AAMM = r->data(QStringLiteral("nfdtemi")).toString(QStringLiteral("yyMM"));
        ref.CNPJ = ApenasAlfanumericos(r->texto(QStringLiteral("parcnpjcpf")));
        ref.serie = r->texto(QStringLiteral("nfserie")).trimmed().toInt();
        ref.nNF = r->inteiro(QStringLiteral("nfnum"));
    }
    m_nota.ide.refs.append(ref);
}

// Fills the duplicates and the charge type. With no title found both stay empty, and finalizarNota
// takes the missing duplicates as a payment without billing.
void TPreenchimentoNFe::cobrar(TConsulta &q)
{
    // the invoice's receivable title, found by the invoice itself (or, for titles written
    // without it, by party, number and series as separate values)
    auto c = AbrirConsulta(QStringLiteral("select cprpgdvenc, cprpgv, cprpgtccod from cpr "
                                          "join cprpg on cprcod = cprpgcprcod and cprpgcprempparcod = cprempparcod "
                                          "where cprempparcod = :0 and (cprnfcod = :1 or (cprnfcod is null and cprparcod = :2 "
                                          "and cprdocnum = :3 and trim(cprdocserie) = trim(:4))) "
                                          "order by cprpgdvenc, cprpgcod"),
                           {m_cfg.empresa, m_nota.nfcod, q.inteiro(QStringLiteral("nfparcod")), q.inteiro(QStringLiteral("nfnum")),
                            q.texto(QStringLiteral("nfserie"))});
    if (c->vazia()) return;
    // Read once, before the loop, so a title whose instalments have different charge types is
    // shown with a single one.
    const int tc = c->inteiro(QStringLiteral("cprpgtccod"));
    m_dados.cobranca = tc < 1 ? QStringLiteral(".")
                              : ValorTexto(SelecionarValor(QStringLiteral("select (case when tcdes is null then '.' else tcdes end) as tcdes "
                                                                          "from tc where tccod =:0"),
                                                           tc));
    int n = 0;
    for (c->primeiro(); !c->eof(); c->proximo()) {
        TDuplicataNFe d;
        // Instalments are numbered by due date, padded to three digits: "001", "002". The number
        // is the position in this list, not a stored one.
        d.nDup = QStringLiteral("%1").arg(++n, 3, 10, QLatin1Char('0'));
        d.dVenc = c->data(QStringLiteral("cprpgdvenc"));
        d.vDup = c->decimal(QStringLiteral("cprpgv"));
        // Original and net amounts grow together, so the billing shows no discount.
        m_nota.vOrig += d.vDup;
        m_nota.vLiq += d.vDup;
        m_nota.dup.append(d);
    }
}

// Builds one item from the current row and adds it to the note's totals. The append has to stay
// last and happen once, because the item number is the count of items already there plus one.
void TPreenchimentoNFe::adicionarItem(TConsulta &q)
{
    const ValoresItemNFe v = ValoresItemNFe::DaLinha(q, m_cfg.mostraDescontoItens);
    TItemNFe it;
    it.nItem = m_nota.det.size() + 1;
    // the product and its packaging: empty when the product is gone
    const bool produto = irParaProduto(q.inteiro(QStringLiteral("nfiprocod")), q.inteiro(QStringLiteral("nfiuvecod")));
    auto doProduto = [&](const char *coluna) { return produto ? m_produtos->texto(QString::fromLatin1(coluna)) : QString(); };
    // irParaProduto may have settled for another packaging's row. Barcode, packaging description
    // and weights are then left out instead of being taken from the wrong packaging, while the
    // product's own columns stay usable.
    const bool embalagem = produto && m_produtos->inteiro(QStringLiteral("uvecod")) == q.inteiro(QStringLiteral("nfiuvecod"));
    auto daEmbalagem = [&](const char *coluna) { return embalagem ? m_produtos->texto(QString::fromLatin1(coluna)) : QString(); };
    if (m_cfg.codigoProduto == 0) it.cProd = q.texto(QStringLiteral("nfiprocod"));
    else if (m_cfg.codigoProduto == 1) it.cProd = LimparTextoNFe(doProduto("proref"));
    it.cEAN = GTINValido(daEmbalagem("uvecodbar"));
    it.cEANTrib = it.cEAN;
    it.xProd = LimparTextoNFe(doProduto("prodes") + QLatin1Char(' ') + daEmbalagem("uvedes")).left(120);
    it.NCM = ApenasNumeros(doProduto("proncm").left(8));
    it.CFOP = q.texto(QStringLiteral("nficfopcod"));
    it.uCom = LimparTextoNFe(q.texto(QStringLiteral("nfiuveun"))).left(6);
    it.uTrib = it.uCom;
    it.qCom = q.decimal(QStringLiteral("nfiqtde")).arredondado(4);
    it.qTrib = it.qCom;
    it.vUnCom = v.vUnCom;
    it.vUnTrib = it.vUnCom;
    it.vProd = v.vProd;
    it.vDesc = v.vDesc;
    it.vFrete = q.decimal(QStringLiteral("nfivlfrete")).arredondado(2);
    it.vOutro = q.decimal(QStringLiteral("nfivloutrasdesp")).arredondado(2);
    // Only this CFOP gets the fuel group. It needs the recipient's state, one reason the recipient
    // is filled before any item.
    if (it.CFOP == QLatin1String("6661")) {
        it.temCombustivel = true;
        it.comb.cProdANP = QStringLiteral("650101001");
        it.comb.descANP = it.xProd.left(95);
        it.comb.UFCons = m_nota.dest.ender.UF;
    }
    icms(it, v, q.texto(QStringLiteral("nficsosncod")).trimmed());
    const Decimal vIPI = q.decimal(QStringLiteral("nfivlipi")).arredondado(2);
    // Without a positive IPI value the group keeps an empty name, which is what vazio() tests.
    if (vIPI > Decimal(0)) {
        it.ipi.grupo = QStringLiteral("IPITrib");
        it.ipi.add(QStringLiteral("CST"), QStringLiteral("50"));
        it.ipi.add(QStringLiteral("vBC"), d2(q.decimal(QStringLiteral("nfivl"))));
        it.ipi.add(QStringLiteral("pIPI"), d4(q.decimal(QStringLiteral("nfialiqipi")).arredondado(2)));
        it.ipi.add(QStringLiteral("vIPI"), d2(vIPI));
    }
    pisCofins(it, v);

    TTotalNFe &t = m_nota.total;
    // Totals are summed from the texts put in the tax groups, not from the source columns. They
    // therefore equal the sum of the items as written, and a value whose tag the group does not
    // have, such as vICMS under CST 40, adds nothing.
    auto somar = [](Decimal &soma, const TGrupoImpostoNFe &g, const char *tag) {
        const QString texto = g.valor(QString::fromLatin1(tag));
        if (!texto.isEmpty()) soma += Decimal::deTexto(texto);
    };
    somar(t.vBC, it.icms, "vBC");
    somar(t.vICMS, it.icms, "vICMS");
    somar(t.vBCST, it.icms, "vBCST");
    somar(t.vST, it.icms, "vICMSST");
    t.vProd += it.vProd;
    t.vFrete += it.vFrete;
    t.vDesc += it.vDesc;
    t.vIPI += vIPI;
    somar(t.vPIS, it.pis, "vPIS");
    somar(t.vCOFINS, it.cofins, "vCOFINS");
    t.vOutro += it.vOutro;
    // The note's total is the invoice's stored value, not a sum of the items; every item assigns
    // the same amount.
    t.vNF = m_dados.vNF;
    if (embalagem) {
        // Rounded to three decimals per item before adding: 0.350 per unit with quantity 12 adds
        // 4.200. finalizarNota uses these sums only where the invoice has no weight of its own.
        m_somas.pesoBrutoItens += (m_produtos->decimal(QStringLiteral("uvepesobruto")) * q.decimal(QStringLiteral("nfiqtde"))).arredondado(3);
        m_somas.pesoLiquidoItens += (m_produtos->decimal(QStringLiteral("uvepesoliq")) * q.decimal(QStringLiteral("nfiqtde"))).arredondado(3);
    }
    m_nota.det.append(it);
}

// Chooses the ICMS group by the issuer's regime and fills it. The CSOSN is taken by value because
// a supplier return may replace an empty one with "900", provided the item has a CST; any other
// unknown or empty code raises and ends the whole run.
void TPreenchimentoNFe::icms(TItemNFe &it, const ValoresItemNFe &v, QString csosn)
{
    TGrupoImpostoNFe &g = it.icms;
    const int crt = m_nota.emitente.CRT;
    if (crt == 1 || crt == 4) {
        // Simples Nacional (and MEI): the CSOSN groups, origin 0
        if (m_dados.devolucaoFornecedor && !v.cst.isEmpty() && csosn.isEmpty()) csosn = QStringLiteral("900");
        if (!csosnsConhecidos().contains(csosn)) throw TErroPreenchimentoNFe(QStringLiteral("Erro ao obter CSOSN: %1?").arg(csosn));
        // Several codes share a group: 103, 300 and 400 go into ICMSSN102 and 203 into ICMSSN202,
        // while the CSOSN tag below keeps the item's own code.
        const QString grupoSN = csosn == QLatin1String("103") || csosn == QLatin1String("300") || csosn == QLatin1String("400")
                                    ? QStringLiteral("102")
                                    : (csosn == QLatin1String("203") ? QStringLiteral("202") : csosn);
        // add() appends and the writer depends on the schema's order, so from here on the sequence
        // of the add calls is part of the result and cannot be rearranged.
        g.grupo = QStringLiteral("ICMSSN") + grupoSN;
        g.add(QStringLiteral("orig"), QStringLiteral("0"));
        g.add(QStringLiteral("CSOSN"), csosn);
        auto st = [&] {
            g.add(QStringLiteral("modBCST"), QStringLiteral("4"));
            g.add(QStringLiteral("pMVAST"), d4(Decimal()));
            g.add(QStringLiteral("pRedBCST"), d4(Decimal()));
            g.add(QStringLiteral("vBCST"), d2(Decimal()));
            g.add(QStringLiteral("pICMSST"), d4(Decimal()));
            g.add(QStringLiteral("vICMSST"), d2(Decimal()));
        };
        auto credito = [&] {
            g.add(QStringLiteral("pCredSN"), d4(v.pCredSN));
            g.add(QStringLiteral("vCredICMSSN"), d2(v.vCredICMSSN));
        };
        if (grupoSN == QLatin1String("101")) {
            credito();
        } else if (grupoSN == QLatin1String("201")) {
            st();
            credito();
        } else if (grupoSN == QLatin1String("202")) {
            st();
        } else if (grupoSN == QLatin1String("900")) {
            g.add(QStringLiteral("modBC"), QStringLiteral("0"));
            g.add(QStringLiteral("vBC"), d2(v.vBC));
            g.add(QStringLiteral("pRedBC"), d4(v.pRedBC));
            g.add(QStringLiteral("pICMS"), d4(v.pICMS));
            g.add(QStringLiteral("vICMS"), d2(v.vICMS));
            g.add(QStringLiteral("modBCST"), QStringLiteral("4"));
            g.add(QStringLiteral("pMVAST"), d4(Decimal()));
            g.add(QStringLiteral("pRedBCST"), d4(v.pRedBCST));
            g.add(QStringLiteral("vBCST"), d2(v.vBCST));
            g.add(QStringLiteral("pICMSST"), d4(v.pICMSST));
            g.add(QStringLiteral("vICMSST"), d2(v.vICMSST));
            credito();
        }
        return;
    }
    // normal regime (CRT 3, and CRT 2 which the layout treats alike): the CST groups
    auto base = [&](bool reducao) {
        g.add(QStringLiteral("modBC"), QString::number(v.modBC == 1 || v.modBC == 3 ? v.modBC : 3));
        if (reducao) g.add(QStringLiteral("pRedBC"), d4(v.pRedBC));
        g.add(QStringLiteral("vBC"), d2(v.vBC));
        g.add(QStringLiteral("pICMS"), d4(v.pICMS));
        g.add(QStringLiteral("vICMS"), d2(v.vICMS));
    };
    auto st = [&] {
        g.add(QStringLiteral("modBCST"), QString::number(v.modBCST == 5 ? 5 : 4));
        // With 5, which DaLinha sets when the item has an ST list price, the base comes from that
        // price, so neither margin nor reduction is written.
        if (v.modBCST != 5) {
            g.add(QStringLiteral("pMVAST"), d4(Decimal()));
            g.add(QStringLiteral("pRedBCST"), d4(v.pRedBCST));
        }
        g.add(QStringLiteral("vBCST"), d2(v.vBCST));
        g.add(QStringLiteral("pICMSST"), d4(v.pICMSST));
        g.add(QStringLiteral("vICMSST"), d2(v.vICMSST));
    };
    // 41 and 50 arrive here already as 40, and the CST tag below still says which one it was. 90,
    // -1 and any unlisted number go to ICMS90.
    switch (v.grupo) {
    case 0: g.grupo = QStringLiteral("ICMS00"); break;
    case 10: g.grupo = QStringLiteral("ICMS10"); break;
    case 20: g.grupo = QStringLiteral("ICMS20"); break;
    case 30: g.grupo = QStringLiteral("ICMS30"); break;
    case 40: g.grupo = QStringLiteral("ICMS40"); break;
    case 51: g.grupo = QStringLiteral("ICMS51"); break;
    case 60: g.grupo = QStringLiteral("ICMS60"); break;
    case 70: g.grupo = QStringLiteral("ICMS70"); break;
    default: g.grupo = QStringLiteral("ICMS90"); break;
    }
    // An origin outside 0 to 8 is written as 0, so a stray first digit in the stored code cannot
    // produce a value the layout lacks.
    g.add(QStringLiteral("orig"), QString::number(v.origem >= 0 && v.origem <= 8 ? v.origem : 0));
    g.add(QStringLiteral("CST"), v.cst);
    // Groups 40, 60 and 90 carry only origin and CST, so their items add nothing to the ICMS
    // totals.
    switch (v.grupo) {
    case 0: base(false); break;
    case 10: base(false); st(); break;
    case 20: base(true); break;
    case 30: st(); break;
    case 51: base(true); break;
    case 70: base(true); st(); break;
    default: break;
    }
}

// Fills both contributions from one CST with the same routine. The name passed in forms group and
// tags: "PIS" gives PISAliq, pPIS and vPIS, "COFINS" the matching set. Under CST "06" only the CST
// goes into PISNT and COFINSNT, so such an item leaves both totals unchanged.
void TPreenchimentoNFe::pisCofins(TItemNFe &it, const ValoresItemNFe &v)
{
    const QString &cst = v.cstPisCofins;
    auto montar = [&](TGrupoImpostoNFe &g, const char *nome, const Decimal &aliquota, const Decimal &aliquotaProduto, const Decimal &valor) {
        // An empty CST fails this test as well, so an item without one stops the run.
        if (!cstsPisCofinsConhecidos().contains(cst))
            throw TErroPreenchimentoNFe(QStringLiteral("Erro ao encontrar o valor do CST %1\r\nValor Buscado : %2")
                                            .arg(QString::fromLatin1(nome), cst));
        const QString prefixo = QString::fromLatin1(nome);
        g.add(QStringLiteral("CST"), cst);
        if (v.grupoPisCofins == QLatin1String("Qtde")) {
            g.grupo = prefixo + QStringLiteral("Qtde");
            g.add(QStringLiteral("qBCProd"), d4(v.qBCProd));
            g.add(QStringLiteral("vAliqProd"), d4(aliquotaProduto));
            g.add(QStringLiteral("v") + prefixo, d2(valor));
        } else if (v.grupoPisCofins == QLatin1String("NT")) {
            g.grupo = prefixo + QStringLiteral("NT");
        } else {
            // "Aliq"; the other CSTs too, as the layout asks them a base, a rate and the value
            g.grupo = prefixo + (v.grupoPisCofins == QLatin1String("Aliq") ? QStringLiteral("Aliq") : QStringLiteral("Outr"));
            g.add(QStringLiteral("vBC"), d2(v.vBCPisCofins));
            g.add(QStringLiteral("p") + prefixo, d4(aliquota));
            g.add(QStringLiteral("v") + prefixo, d2(valor));
        }
    };
    montar(it.pis, "PIS", v.pPIS, v.vAliqProdPIS, v.vPIS);
    montar(it.cofins, "COFINS", v.pCOFINS, v.vAliqProdCOFINS, v.vCOFINS);
}

// Runs after the last item, when weights and totals are complete. The key is built once number,
// series, numeric code and issuer are in place, and the note is appended after that because the
// list stores a copy, which would otherwise lack the key.
void TPreenchimentoNFe::finalizarNota()
{
    TNotaNFe &n = m_nota;
    TVolumeNFe vol;
    vol.qVol = m_dados.volumes;
    vol.esp = QStringLiteral("VOLUMES");
    vol.marca = QStringLiteral("DIVERSOS");
    vol.nVol = QStringLiteral("N/A");
    // Gross and net weight fall back separately: an invoice with only its gross weight filled
    // takes the net weight from the items.
    vol.pesoB = m_dados.pesoBruto > Decimal(0) ? m_dados.pesoBruto : m_somas.pesoBrutoItens;
    vol.pesoL = m_dados.pesoLiquido > Decimal(0) ? m_dados.pesoLiquido : m_somas.pesoLiquidoItens;
    n.transp.vol = {vol};

    TPagamentoNFe p;
    if (n.ide.finNFe == 3 || n.ide.finNFe == 4) {
        p.tPag = QStringLiteral("90");   // returns carry no payment
    } else if (!n.dup.isEmpty()) {
        p.indPag = 1;
        p.tPag = QStringLiteral("99");
        p.xPag = temValorObs(m_dados.cobranca) ? LimparTextoNFe(m_dados.cobranca).left(60) : QStringLiteral("Duplicata");
        p.vPag = n.total.vNF;
    } else {
        // indPag 0 and tPag "01" come from the structure's defaults.
        p.vPag = n.total.vNF;
    }
    n.pag = {p};
    informacoesAdicionais();
    MontarChaveNFe(n);
    m_notas.append(n);
}

// Adds the entries in order of priority. Empty and placeholder values are skipped before they take
// a place, so a later entry can still fit when an earlier one has no value.
void TPreenchimentoNFe::informacoesAdicionais()
{
    auto &obs = m_nota.obsCont;
    auto adicionar = [&obs](const char *campo, const QString &texto) {
        if (!temValorObs(texto) || obs.size() >= kMaxObsCont) return;
        obs.append({CampoObservacaoNFe(QString::fromUtf8(campo)).left(20), texto.trimmed().left(60)});
    };
    QString textoObs = m_dados.obs;
    // The pair is replaced first so that a Windows line break gives one space, not two.
    textoObs.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    const QStringList linhas = temValorObs(textoObs) ? QuebrarTexto(textoObs, 55, true, false) : QStringList();
    if (m_cfg.layoutDanfe == 7) {
        // The temporary byte array lives until the end of the whole call, so the pointer passed to
        // adicionar stays valid while it is used. In this layout the observation has all the
        // entries to itself.
        for (int i = 0; i < linhas.size(); ++i) adicionar(QStringLiteral("Obs%1").arg(i + 1).toLatin1().constData(), linhas.at(i));
        return;
    }
    const bool geraContas = m_dados.opnfcpr == QLatin1String("S");
    // Ten entries are possible from here on. If all of them have a value, the limit of nine drops
    // the last one, the payment plan.
    adicionar("Carregamento", m_dados.carregamento);
    if (geraContas) adicionar("Cobranca", m_dados.cobranca);
    adicionar("Fantasia", m_dados.fantasia);
    QString rca = m_dados.rcades;
    if (temValorObs(m_dados.rcacel)) rca += QStringLiteral(" cel: ") + m_dados.rcacel;
    adicionar("RCA", rca);
    adicionar("Ped.Interno", m_dados.pvcod);
    if (linhas.size() > 0) adicionar("Obs1", linhas.at(0));
    // Outside layout 7 only the first two lines of the observation are shown; further ones are
    // left out.
    if (linhas.size() > 1) adicionar("Obs2", linhas.at(1));
    if (temValorObs(m_dados.motNome)) {
        const QString nome = LimparTextoNFe(m_dados.motNome);
        adicionar("Motorista", m_cfg.layoutDanfe == 4 || m_cfg.layoutDanfe == 5 ? nome : nome + QStringLiteral(" - CPF: ") + m_dados.motCPF);
    }
    adicionar("Ped.Cliente", m_dados.pedcli);
    if (geraContas) adicionar("Plano Pag.", m_dados.plano);
}
