// The draft layouts of 80 columns at 10 characters per inch on pages of 66 lines:
// Especial3, Especial1, Especial2 (the delivery and separation manifest) and lay0003.
#include "printing/RascunhoNFTexto.h"

#include "framework/data/FormatoCampo.h"
#include "framework/output/LayoutTexto.h"
#include "printing/LinhasTexto.h"

namespace rascunho_oitenta {

// Plano captures this value and the functions below branch on it. Several tests name one or two
// layouts and treat the rest alike, so a new value falls into those remaining branches unless each
// test is revisited.
enum class TOitenta { Especial1, Especial2, Especial3, Lay0003 };

// w counts columns. With cortar off, a text longer than w stays whole and pushes the rest of its
// line to the right.
QString E(const QString &t, int w, bool cortar = true) { return AlinharTexto(t, w, QStringLiteral("e"), cortar); }
QString D(const QString &t, int w, bool cortar = true) { return AlinharTexto(t, w, QStringLiteral("d"), cortar); }
QString C(const QString &t, int w) { return AlinharTexto(t, w, QStringLiteral("c"), false); }
// casas is a minimum width: Z(7, 3) gives "007", while Z(12345, 3) keeps all five digits.
QString Z(int valor, int casas) { return QStringLiteral("%1").arg(valor, casas, 10, QLatin1Char('0')); }
QString Data(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QString Inteiro(const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0"), v); }

void Cabecalho(TOitenta tipo, TLinhasRascunho &l, const TNotaRascunho &n)
{
    if (tipo == TOitenta::Especial2) {
        l.linha(C(QStringLiteral("ROMANEIO DE ENTREGA E SEPARAÇÃO"), 80));
        l.linha(QString(20, u' '));
    }
    l.linha(E(QStringLiteral("PEDIDO: ") + Z(n.pedido, 7), 25) +
                E((tipo == TOitenta::Especial2 ? QStringLiteral("Nº DA NOTA: ") : QStringLiteral("CONTROLE: ")) + Z(n.numero, 6), 25) +
                E(QStringLiteral("DATA DE EMISSAO: ") + Data(n.emissao), 30),
            1);
    if (tipo == TOitenta::Lay0003) l.linha(E(QStringLiteral("OPERACAO : ") + n.descricaoOperacao + QLatin1Char(' ') + n.statusOperacao, 80), 3);
    else l.linha(E(QStringLiteral("OPERACAO : ") + DigitoClasseOperacao(n.statusOperacao) + QLatin1Char(' ') + n.descricaoOperacao, 80), 3);
    const int carregamento = tipo == TOitenta::Especial2 || tipo == TOitenta::Especial3 ? n.carregamentoPedido : n.carregamento;
    l.linha(E(QStringLiteral("CARREGAMENTO: ") + Z(carregamento, 4), 30), 4);
    l.linha(E(QStringLiteral("VENDEDOR: ") + QString::number(n.vendedor) + QStringLiteral(" - ") + n.nomeVendedor, 80), 6);
    const TClienteRascunho &c = n.cliente;
    if (tipo == TOitenta::Lay0003 && !n.nomeConsumidor.isEmpty()) {
        // This line does not go through E, so a long name is not cut at 80. The branch prints one
        // line where the other prints two, which moves the address up by one.
        l.linha(l.controle("\x1b" "2") + QStringLiteral("CLIENTE: ") + n.nomeConsumidor, 8);
    } else {
        l.linha(E(QStringLiteral("CLIENTE: ") + Z(c.codigo, 4) + QStringLiteral(" - ") + c.nome, 80), 8);
        l.linha(E(QStringLiteral("NOME FANTASIA: ") + c.fantasia, 80));
    }
    if (tipo != TOitenta::Lay0003 && n.avalista != 0)
        l.linha(E(QStringLiteral("Avalista: ") + n.nomeAvalista + QStringLiteral(" - ") + n.documentoAvalista + QStringLiteral("  codigo: ") +
                      QString::number(n.avalista),
                  80));
    l.linha(E(QStringLiteral("ENDERECO: ") + c.rua + QLatin1Char(' ') + c.bairro, 80));
    l.linha(E(QStringLiteral("CIDADE: ") + c.municipio + QLatin1Char('-') + c.uf + QStringLiteral("    CEP: ") + c.cep + QStringLiteral("    FONE: ") +
                  c.fone,
              80));
    l.linha(E(QStringLiteral("LOCALIDADE: ") + QString::number(n.localidade) + QStringLiteral(" - ") + n.descricaoLocalidade, 80));
    if (!n.responsavelAbastecimento.isEmpty()) l.linha(E(QStringLiteral("RESP. ABAST.: ") + n.responsavelAbastecimento, 80));
}

void Titulos(TOitenta tipo, TLinhasRascunho &l, TCopiaRascunho copia)
{
    const bool normal = copia == TCopiaRascunho::Normal;
    const int descricao = tipo == TOitenta::Lay0003 ? 40 : 44;
    QString t = E(QStringLiteral("QTDE"), 5, false) + E(QStringLiteral("UN"), 4, false) + E(QStringLiteral("DESCRICAO"), descricao, false);
    if (tipo == TOitenta::Lay0003) t += E(QStringLiteral("EMBALAGEM"), 14, false);
    if (!normal) t += D(QStringLiteral("CODIGO"), 7, false) + E(QStringLiteral("REFERENCIA"), 10, false);
    else if (tipo == TOitenta::Especial2) t += D(QStringLiteral("CODIGO"), 7, false);
    else {
        if (tipo == TOitenta::Especial3) t += D(QStringLiteral("REFERENCIA"), 12, false);
        else if (tipo == TOitenta::Especial1) t += D(QStringLiteral("CODIGO"), 7, false);
        else t += D(QStringLiteral("REF"), 7, false);
        t += D(QStringLiteral("PR.UNIT"), 10, false) + D(QStringLiteral("PR.TOTAL"), 10, false);
    }
    l.linha(t, l.contador + 2);
}

void Item(TOitenta tipo, TLinhasRascunho &l, const TItemRascunho &i, TCopiaRascunho copia)
{
    const QString codigo = Z(i.produto, 3);
    const QString descricao = tipo == TOitenta::Lay0003 ? E(i.descricao, 40) + E(i.embalagem, 14) : E(i.descricao, 44);
    // The authorisation copy leaves before the switch, so it carries no prices in any of the
    // layouts.
    if (copia == TCopiaRascunho::Autorizacao) {
        l.linha(D(Inteiro(i.quantidade), 5) + QStringLiteral("  ") + E(i.unidade, 4) + descricao + E(codigo, 7));
        return;
    }
    QString t = E(Inteiro(i.quantidade), 5) + E(i.unidade, 4) + descricao;
    switch (tipo) {
    // The unit price here comes from the invoiced value and the total from the sold value, while
    // Especial1 and lay0003 print unitario and total.
    case TOitenta::Especial3: t += D(i.referencia, 12) + D(Moeda(i.unitarioNota), 10) + D(Moeda(i.totalVendido), 10); break;
    case TOitenta::Especial1: t += D(codigo, 7) + D(Moeda(i.unitario), 10) + D(Moeda(i.total), 10); break;
    case TOitenta::Especial2: t += D(codigo, 7); break;
    case TOitenta::Lay0003: t += D(i.referencia, 7) + D(Moeda(i.unitario), 10) + D(Moeda(i.total), 10); break;
    }
    l.linha(t);
}

void Totais(TOitenta tipo, TLinhasRascunho &l, const TNotaRascunho &n, int itens)
{
    if (tipo != TOitenta::Especial2) {
        l.linha(RepetirCaractere(u'=', tipo == TOitenta::Lay0003 ? 90 : 80), 50);
        l.linha(E(QStringLiteral("QTDE DE ITENS: ") + Z(itens, 4), 20, false) + D(QStringLiteral("PESO BRUTO: ") + Moeda(n.pesoBruto), 25, false) +
                D(QStringLiteral("VALOR TOTAL: ") + Moeda(n.valorTotal), 34, false));
        return;
    }
    // the manifest: totals, the receipt declaration, signatures and the stamp box
    const QString vinte(20, u' ');
    l.linha(RepetirCaractere(u'=', 80), 40);
    l.linha(E(QStringLiteral("QTDE DE ITENS: ") + Z(itens, 4), 22, false) + E(QStringLiteral("PESO BRUTO: ") + Moeda(n.pesoBruto), 22, false) +
            E(QStringLiteral("VOLUME:        "), 15, false) + E(QStringLiteral("VALOR TOTAL: ") + Moeda(n.valorTotal), 34, false));
    l.linha(vinte);
    // The text is padded to 100 but not cut, so a long customer name still prints in full.
    l.linha(E(QStringLiteral("A firma ") + n.cliente.nome + QStringLiteral(" declara ter recebido em perfeito estado"), 100, false));
    l.linha(E(QStringLiteral("os Produtos constantes da nota fiscal indicada a cima."), 100, false));
    l.linha(vinte);
    l.linha(vinte);
    l.linha(E(QStringLiteral("---------------"), 20, false) + D(QStringLiteral("------------------------------"), 25, false) +
            D(QStringLiteral("   --------------------------"), 25, false));
    l.linha(C(QStringLiteral("Data"), 15) + C(QStringLiteral("Assinatura"), 40) + C(QStringLiteral("R.G."), 25));
    l.linha(vinte);
    l.linha(vinte);
    const QString borda = QStringLiteral("|----------------------------------|");
    const QString vazio = QStringLiteral("|                                  |");
    l.linha(borda);
    for (int i = 0; i < 4; ++i) l.linha(vazio);
    l.linha(QStringLiteral("|             Carimbo              |"));
    for (int i = 0; i < 3; ++i) l.linha(vazio);
    l.linha(borda);
}

// The callbacks copy tipo, so they stay valid after this function returns and the plan is kept.
TPlanoRascunho Plano(TOitenta tipo)
{
    TPlanoRascunho p;
    // ESC/P sequences: draft quality, 10 characters per inch, 1/6 inch line spacing, condensed
    // print off, and a page length of 66 lines (the byte "B"). The first needs its explicit length
    // because a zero byte would otherwise end it. The split literals keep "2" and "CB" from being
    // read as further digits of the hexadecimal escape.
    p.configuracao = {QByteArray("\x1bx\x00", 3), QByteArray("\x1bP"), QByteArray("\x1b" "2"), QByteArray("\x1b\x12"), QByteArray("\x1b" "CB")};
    p.configurarNormal = tipo != TOitenta::Especial3;
    p.margem = QString();
    p.estouro = 0;
    p.largura = 80;
    p.larguraRegra = tipo == TOitenta::Lay0003 ? 90 : 80;
    // Nota breaks before the item with this number, so a full page holds 39 or 36 items.
    p.limiteItens = tipo == TOitenta::Especial3 ? 40 : 37;
    p.linhaPagamento = 15;
    p.parcelasOitentaColunas = true;
    p.pagamento = [tipo](const TNotaRascunho &n) {
        const QString tc = n.parcelas.isEmpty() ? QString() : n.parcelas.first().tipoCobranca;
        // Pagamento writes the 18-character label itself. Building the line with the label,
        // cutting it at 80 and dropping those 18 characters leaves at most 62, so the finished
        // line still fits in 80 columns.
        return E(QStringLiteral("COND. PAGAMENTO : ") + tc + QStringLiteral(" - ") + (tipo == TOitenta::Lay0003 ? n.condicaoPagamento : n.planoPagamento), 80)
            .mid(18);
    };
    if (tipo == TOitenta::Lay0003)
        p.abertura = [](TLinhasRascunho &l, const TNotaRascunho &) { l.linha(l.controle("\x0e") + C(QStringLiteral("RASCUNHO"), 40)); };
    p.cabecalho = [tipo](TLinhasRascunho &l, const TNotaRascunho &n, TCopiaRascunho, const QString &) { Cabecalho(tipo, l, n); };
    p.titulos = [tipo](TLinhasRascunho &l, TCopiaRascunho c) { Titulos(tipo, l, c); };
    p.item = [tipo](TLinhasRascunho &l, const TItemRascunho &i, TCopiaRascunho c) { Item(tipo, l, i, c); };
    p.totais = [tipo](TLinhasRascunho &l, const TNotaRascunho &n, int itens) { Totais(tipo, l, n, itens); };
    // the Especial layouts print the notes of the first item's order, else the invoice's own order's
    if (tipo != TOitenta::Lay0003) p.observacao = [](const TNotaRascunho &n) { return n.observacaoPedido; };
    return p;
}

} // namespace rascunho_oitenta

using rascunho_oitenta::Plano;
using rascunho_oitenta::TOitenta;

// The plan is built on the first call and lives until the program ends, so callers may keep the
// reference. The three functions below work the same way.
const TPlanoRascunho &PlanoRascunhoEspecial1()
{
    static const TPlanoRascunho p = Plano(TOitenta::Especial1);
    return p;
}

const TPlanoRascunho &PlanoRascunhoEspecial2()
{
    static const TPlanoRascunho p = Plano(TOitenta::Especial2);
    return p;
}

const TPlanoRascunho &PlanoRascunhoEspecial3()
{
    static const TPlanoRascunho p = Plano(TOitenta::Especial3);
    return p;
}

const TPlanoRascunho &PlanoRascunhoLay0003()
{
    static const TPlanoRascunho p = Plano(TOitenta::Lay0003);
    return p;
}
