/*
 * Small building blocks from which text invoice layouts are put together, plus the queries that
 * feed them. Most functions return a closure that takes a TNotaTexto and reads it only when the
 * closure is called, so a plan can be built before any invoice is loaded. The lerContato,
 * lerPlanoDoPedido and lerVeiculo readers work at once instead: they query the database and store
 * texts in the note's valores map under fixed keys, so they must run before a field that needs
 * those keys is evaluated.
 */
#include "printing/invoice-layouts/PlanoNotaTexto.h"

#include "framework/data/FormatoCampo.h"
#include "framework/data/FormatoNumero.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/text/Acentos.h"
#include "framework/output/LayoutTexto.h"

#include <string>
#include <unordered_map>

namespace PlanoNota {

// An invalid or empty-marker date gives an empty string, so the field stays blank instead of
// showing a dummy date.
QString dataNota(const QDate &d) { return d.isValid() && !EhDataVazia(d) ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QString numNota(const char *formato, const Decimal &v)
{
    // the plans' few formats, each read once per thread
    thread_local std::unordered_map<std::string, TFormatoNumero> formatos;
    // Keyed by the format's text, not by its pointer: equal literals in different source files may
    // have different addresses. Being per thread, the map needs no lock.
    const std::string chave(formato);
    auto it = formatos.find(chave);
    if (it == formatos.end()) it = formatos.emplace(chave, TFormatoNumero(QString::fromLatin1(formato))).first;
    return it->second.formatar(v);
}

TValorNota nfNum(const char *coluna, const char *formato)
{
    // The closure keeps the bare pointers, not copies, so coluna and formato must outlive the
    // plan. String literals do; the data of a temporary string would not. The same holds for the
    // other helpers here that take a const char *.
    return [coluna, formato](const TNotaTexto &n) { return numNota(formato, n.nfDecimal(coluna)); };
}
TValorNota itemNum(const char *coluna, const char *formato)
{
    return [coluna, formato](const TNotaTexto &n) { return numNota(formato, n.itemDecimal(coluna)); };
}
TValorNota nfCol(const char *coluna)
{
    return [coluna](const TNotaTexto &n) { return n.nfTexto(coluna); };
}
TValorNota clienteCol(const char *coluna)
{
    return [coluna](const TNotaTexto &n) { return n.clienteTexto(coluna); };
}
TValorNota itemCol(const char *coluna)
{
    return [coluna](const TNotaTexto &n) { return n.itemTexto(coluna); };
}
TValorNota transportadoraCol(const char *coluna)
{
    return [coluna](const TNotaTexto &n) { return n.transportadoraTexto(coluna); };
}
TValorNota literalNota(const QString &t)
{
    // Unlike the column helpers, this one holds its own QString, so a text built on the spot may
    // be passed.
    return [t](const TNotaTexto &) { return t; };
}
TValorNota asteriscos(int n)
{
    return [n](const TNotaTexto &) { return RepetirCaractere(QLatin1Char('*'), n); };
}
QString clienteComCodigo(const TNotaTexto &n, const char *nome)
{
    return n.clienteTexto(nome) + QStringLiteral(" - ") + n.clienteTexto("cliparcod");
}
QString folhaCom(const TNotaTexto &n, const QString &separador)
{
    // Page 1 of 3 with "/" gives "FOLHA 01/03".
    return QStringLiteral("FOLHA ") + numNota("00", n.pagina) + separador + numNota("00", n.totalPaginas);
}
QString folha(const TNotaTexto &n) { return folhaCom(n, QStringLiteral("/")); }
QString devolucao(const TNotaTexto &n)
{
    return QStringLiteral("Dev.NF:") + numNota("#000000", n.nfInteiro("nfdevnum")) + QStringLiteral("-") + n.nfTexto("nfdevserie");
}
// A null or zero number counts as no return; use this as the condition of a line that prints
// devolucao, which does not check it.
bool temDevolucao(const TNotaTexto &n) { return n.nfInteiro("nfdevnum") > 0; }
TSegmentoNota marcaNatureza(int largura)
{
    // One field covers two boxes: the X goes to the "d" end of the width for nature "E" and to the
    // "e" end for any other value.
    return {largura, 'n', false, [largura](const TNotaTexto &n) {
                return AlinharTexto(QStringLiteral("X"), largura, n.nfTexto("opnfnat") == QLatin1String("E") ? QStringLiteral("d") : QStringLiteral("e"),
                                    false);
            }};
}
// A zero divisor yields zero instead of a division error.
Decimal divisao(const Decimal &a, const Decimal &b) { return b.ehZero() ? Decimal() : a / b; }
TLinhaNota linhaAsteriscos(int linha, int quantidade) { return {linha, {SegTexto(RepetirCaractere(QLatin1Char('*'), quantidade))}, {}, false}; }

QString estrelas(int n) { return RepetirCaractere(QLatin1Char('*'), n); }
// The result is n + 16 characters wide: 10 for the word with its blanks and 6 closing asterisks.
QString marcaContinua(int n) { return estrelas(n) + QStringLiteral(" Continua ") + estrelas(6); }
QString limpo(const QString &texto) { return RemoverAcentos(texto, false, false); }
QVariantList chaveNota(const TNotaTexto &n)
{
    // The order matches parameters :0 to :3 of ConsultaItensNotaTexto; change both together.
    return {n.nfInteiro("nfnum"), n.nfTexto("nfserie"), n.nfInteiro("nfparcod"), n.nfInteiro("nfempparcod")};
}
TValorNota cnpjCliente() { return [](const TNotaTexto &n) { return FormatarCPFCNPJ(n.clienteTexto("parcnpjcpf")); }; }
TValorNota cnpjTransportadora() { return [](const TNotaTexto &n) { return FormatarCPFCNPJ(n.transportadoraTexto("parcnpjcpf")); }; }
TValorNota dataNf(const char *coluna)
{
    return [coluna](const TNotaTexto &n) { return dataNota(n.nfData(coluna)); };
}
TValorNota valorLayout(const char *nome)
{
    return [nome](const TNotaTexto &n) { return n.valor(nome); };
}
TValorNota quantidadeTotal(const char *formato)
{
    return [formato](const TNotaTexto &n) { return numNota(formato, n.quantidadeTotal); };
}
TValorNota freteSeg() { return [](const TNotaTexto &n) { return n.fretePagador; }; }
// Latin-1 maps each byte to the character of the same value, so printer control bytes above 0x7F
// are not taken for UTF-8 sequences.
TSegmentoNota controle(const QByteArray &byte) { return SegTexto(QString::fromLatin1(byte)); }
TLinhaNota linha(int numero, QList<TSegmentoNota> segmentos, std::function<bool(const TNotaTexto &)> quando)
{
    return {numero, std::move(segmentos), std::move(quando), false};
}
TLinhaNota totais(int numero, const QList<std::pair<int, const char *>> &campos)
{
    TLinhaNota l{numero, {}, {}, false};
    for (const auto &[largura, coluna] : campos) l.segmentos.append(SegDir(largura, nfNum(coluna, "#,##0.00")));
    return l;
}
void lerContato(TNotaTexto &n)
{
    // The constant 1 tells a client without a contact (row found, empty text stored) from a
    // missing client row (a single blank stored).
    const QVariantList c = SelecionarValor(QStringLiteral("select 1, coalesce(clicontato, '') from cli where cliparcod = :0"), n.nfInteiro("nfparcod")).toList();
    n.valores.insert(QStringLiteral("clicontato"), ValorInteiro(c.value(0)) == 1 ? ValorTexto(c.value(1)) : QStringLiteral(" "));
}

void lerPlanoDoPedido(TNotaTexto &n)
{
    int pedido = 0;
    if (n.itens && !n.itens->vazia()) {
        // Only the first item's order is consulted, and the item cursor is left on that first row,
        // so call this before walking the items.
        n.itens->primeiro();
        pedido = n.itens->inteiro(QStringLiteral("nfippcod"));
    }
    // Without an order the three keys are not written at all; with an order that is not found they
    // are written as "0" and two empty texts.
    if (pedido <= 0) return;
    const QVariantList v = SelecionarValor(QStringLiteral("select coalesce(pvppcod, 0), coalesce(plpgdes, ''), coalesce(tctdoc, '') from pv "
                                                          "left join plpg on plpgcod = pvppcod left join tc on tccod = pvtccod "
                                                          "where pvcod = :0 and pvempparcod = :1"),
                                           QVariantList{pedido, n.nfInteiro("nfempparcod")})
                               .toList();
    n.valores.insert(QStringLiteral("pvppcod"), QString::number(ValorInteiro(v.value(0))));
    n.valores.insert(QStringLiteral("ppdes"), ValorTexto(v.value(1)));
    n.valores.insert(QStringLiteral("tctdoc"), ValorTexto(v.value(2)));
}

void lerVeiculo(TNotaTexto &n)
{
    const QVariantList v = n.selecionarNaExecucao(QStringLiteral("select coalesce(veiplaca, ''), coalesce(veiufplaca, '') from vei where veicod = :0"),
                                                  {n.nfInteiro("nfveicod")})
                               .toList();
    // Both keys are written even when no vehicle matches, so blanks replace any earlier plate.
    n.valores.insert(QStringLiteral("placa"), ValorTexto(v.value(0)));
    n.valores.insert(QStringLiteral("ufplaca"), ValorTexto(v.value(1)));
}

const QString &ConsultaItensNotaTexto()
{
    // vun divides the stored nfivt column, while the nfivt returned is nfi_val_vendido times the
    // quantity: stored 90, quantity 10 and sold value 10 give vun 9 and nfivt 100. A null or zero
    // quantity gives vun 0. In cesta, max keeps the subquery to one row, and the unit is compared
    // only when the item has one. Sorting uses the coalesced prodes, so items without a
    // description come first.
    static const QString texto = QStringLiteral(
        "select nfipprocod, coalesce(prodes, '') as prodes, coalesce(nfigtcst, '') as nfigtcst, coalesce(nfipuveun, '') as nfipuveun, "
        "coalesce(nfiqtde, 0) as nfiqtde, case when coalesce(nfiqtde, 0) = 0 then 0 else coalesce(nfivt, 0) / nfiqtde end as vun, "
        "coalesce(nfi_val_vendido, 0) * coalesce(nfiqtde, 0) as nfivt, coalesce(nfialiqicms, 0) as nfialiqicms, coalesce(proref, '') as proref, "
        "coalesce(nfippcod, 0) as nfippcod, coalesce(nfigtcfopcod, 0) as nfigtcfopcod, coalesce(gtlegenda, '') as gtlegenda, "
        "coalesce(nfivdesc, 0) as nfivdesc, coalesce(nfivipi, 0) as nfivipi, "
        "coalesce((select max(pvi_cesta_id) from pvi where pvipvcod = nfippcod and pvipvempparcod = nfinfempparcod and pviprocod = nfipprocod "
        "and (nfipuvessegcod is null or pviuvessegcod = nfipuvessegcod)), 0) as cesta "
        "from nfi left join pro on procod = nfipprocod left join gt on nfigtcod = gtcod "
        "where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 order by prodes, nfiseq, nfipprocod");
    return texto;
}

} // namespace PlanoNota
