/*
 * Draws the DANFE, the printed form of an NF-e, on a paged Qt device, and can save it as a PDF.
 * DesenharDanfe fixes the A4 page and hands over to DesenhoDanfe, which works out from the page
 * height how many item rows fit and then runs down each page from top to bottom. The drawing
 * methods share the page size in points, and those that draw the header, the body and the items
 * return the y at which the next block starts. Text, boxes and the bar code go through three
 * helpers kept outside the unnamed namespace. SalvarDanfePDF wraps the same drawing in a file that
 * is committed only after the last page is done.
 */
#include "edocs/nfe/DanfeNFe.h"

#include "framework/core/Excecao.h"
#include "framework/output/ArquivoGerado.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <zint.h>

namespace {

// Besides the totals, the quantity and unit price columns of the item table pass through here, so
// changing the two decimal places alters all of them.
QString dinheiroDanfe(const Decimal &v) { return v.paraTextoBR(2); }

} // namespace

// Draws the key as Code-128 (zint encodes the digits in subset C) inside the rectangle.
void DesenharCodigoBarrasChave(QPainter &p, const QRectF &r, const QString &chave)
{
    // The symbol is owned by this function and freed at the end whether or not encoding worked;
    // when it fails, the rectangle stays blank and no exception is raised.
    zint_symbol *s = ZBarcode_Create();
    s->symbology = BARCODE_CODE128;
    // The readable digits are turned off because the header prints the key itself, in groups of
    // four, in the box below the bars.
    s->show_hrt = 0;
    const QByteArray dados = chave.toLatin1();
    // zint returns warnings below ZINT_ERROR and errors from it upwards, so a mere warning still
    // draws the bars.
    if (ZBarcode_Encode(s, reinterpret_cast<const unsigned char *>(dados.constData()), dados.size()) < ZINT_ERROR &&
        ZBarcode_Buffer_Vector(s, 0) < ZINT_ERROR && s->vector) {
        // Width and height are scaled separately, so the bars fill the given rectangle whatever
        // size zint chose for its vector.
        const double ex = r.width() / s->vector->width, ey = r.height() / s->vector->height;
        for (zint_vector_rect *b = s->vector->rectangles; b; b = b->next)
            p.fillRect(QRectF(r.x() + b->x * ex, r.y() + b->y * ey, b->width * ex, b->height * ey), Qt::black);
    }
    // The rectangles walked above belong to the symbol, so it can be deleted only after the loop.
    ZBarcode_Delete(s);
}

// The painter works in points (scaled by the device's resolution): a font of `pt` points
// is asked in the device's own points so the scale does not apply twice.
void FonteDocumentoAuxiliar(QPainter &p, double pt, bool negrito)
{
    // Starting from the current font changes only the size and weight and keeps the family.
    QFont f = p.font();
    // At 150 dpi, 7 points become 7 * 72 / 150 = 3.36; the painter's scale of 150 / 72 then brings
    // the text back to 7 points on paper. Without that scale on the painter the text would come
    // out too small.
    f.setPointSizeF(pt * 72.0 / p.device()->logicalDpiY());
    f.setBold(negrito);
    p.setFont(f);
}

// A bordered box with a small caption and its value (its font smaller when it would not fit).
void CaixaDocumentoAuxiliar(QPainter &p, const QRectF &r, const QString &titulo, const QString &valor, int alinhamento)
{
    // The caption sits at the top in 5 points and the value at the bottom, so both fit a box about
    // 20 points high. The font is left at the value's last size, so callers set their own before
    // drawing more text.
    p.drawRect(r);
    FonteDocumentoAuxiliar(p, 5, false);
    p.drawText(r.adjusted(2, 1, -2, 0), Qt::AlignLeft | Qt::AlignTop, titulo);
    // The value starts at 7 points and loses half a point until it fits the width less 2 points on
    // each side. The loop ends at 4 points even when the text is still wider.
    double pt = 7;
    FonteDocumentoAuxiliar(p, pt, false);
    while (pt > 4 && p.fontMetrics().horizontalAdvance(valor) > r.width() - 4) FonteDocumentoAuxiliar(p, pt -= 0.5, false);
    p.drawText(r.adjusted(2, 0, -2, -1), alinhamento | Qt::AlignBottom, valor);
}

namespace {

// Short names for the shared helpers above, which also supply the defaults used most here: regular
// weight and left alignment.
void desenharCodigoBarras(QPainter &p, const QRectF &r, const QString &chave) { DesenharCodigoBarrasChave(p, r, chave); }
void fonte(QPainter &p, double pt, bool negrito = false) { FonteDocumentoAuxiliar(p, pt, negrito); }
void caixa(QPainter &p, const QRectF &r, const QString &titulo, const QString &valor, int alinhamento = Qt::AlignLeft)
{
    CaixaDocumentoAuxiliar(p, r, titulo, valor, alinhamento);
}

// Lives for one drawing only: it keeps references to the device, the note and the extra data, so
// all three must outlast it. The drawing methods rely on m_largura and m_altura, which stay zero
// until desenhar sets them.
class DesenhoDanfe {
public:
    DesenhoDanfe(QPagedPaintDevice &d, const TNotaNFe &n, const TDadosDanfe &dados) : m_d(d), m_n(n), m_dados(dados) {}

    // Returns the number of pages drawn. The loop tests at its end, so a note without items still
    // gets one page with its header, body and an empty table.
    int desenhar()
    {
        QPainter p(&m_d);
        // This is the area inside the margins, in device pixels; it is divided by the scale below
        // to give points. Portrait A4 with 7 mm margins gives about 555 by 802 points.
        const QRect pag = m_d.pageLayout().paintRectPixels(m_d.logicalDpiX());
        // work in points so the layout does not depend on the device's resolution
        const double escala = m_d.logicalDpiX() / 72.0;
        p.scale(escala, escala);
        m_largura = pag.width() / escala;
        m_altura = pag.height() / escala;
        // The first page reserves 470 points for header, body, table heading and the blocks at the
        // foot; later pages reserve 200. Portrait, about 802 points high, gives (802 - 470) / 11 =
        // 30 rows and then 54; a taller header or body needs a larger reserve. The minimum of 1
        // keeps the page loop advancing and the division below valid on a short page.
        const int linhasPrimeira = qMax(1, int((m_altura - 470) / AlturaLinha));
        const int linhasOutras = qMax(1, int((m_altura - 200) / AlturaLinha));
        int item = 0, pagina = 0;
        // The total is needed before drawing because every header prints it as the sheet count. It
        // rounds up: 85 items with 30 and 54 rows leave 55, and (55 + 53) / 54 = 2 more pages, 3
        // in all. It must use the same row counts as the loop.
        const int total = m_n.det.size() <= linhasPrimeira ? 1 : 1 + (m_n.det.size() - linhasPrimeira + linhasOutras - 1) / linhasOutras;
        do {
            // The painter opens on the first page, so a new one is asked for only from the second
            // onwards.
            if (pagina > 0) m_d.newPage();
            ++pagina;
            double y = cabecalho(p, pagina, total);
            if (pagina == 1) y = corpo(p, y);
            const int cabe = pagina == 1 ? linhasPrimeira : linhasOutras;
            // The range is half open, and item then moves to its end, so no row is repeated or
            // skipped: 85 items print as 0 to 30, 30 to 84 and 84 to 85.
            y = itens(p, y, item, qMin<int>(m_n.det.size(), item + cabe));
            item = qMin<int>(m_n.det.size(), item + cabe);
            // Both blocks are placed from the foot of the page, not after the table. The ISSQN
            // block takes 29 points and ends 71 above the bottom, just clear of the additional
            // data, which starts at 70. Its room is reserved even when it is not drawn.
            if (pagina == 1 && m_n.total.temISSQN) issqn(p, m_altura - 100);
            if (pagina == 1) adicionais(p, m_altura - 70);
        } while (item < m_n.det.size());
        return pagina;
    }

private:
    static constexpr double AlturaLinha = 11;

    // Repeated on every page with only the sheet number changing. The three upper boxes share the
    // width as 40, 15 and 45 percent.
    double cabecalho(QPainter &p, int pagina, int paginas)
    {
        const double w = m_largura;
        const QRectF emi(0, 0, w * 0.40, 90), danfe(w * 0.40, 0, w * 0.15, 90), chave(w * 0.55, 0, w * 0.45, 90);
        p.drawRect(emi);
        double x = 4;
        if (!m_dados.logo.isEmpty()) {
            const QImage logo(m_dados.logo);
            // A logo file that cannot be read is treated like no logo: the issuer's text then
            // starts at the left edge instead of at 68.
            if (!logo.isNull()) {
                p.drawImage(QRectF(4, 4, 60, 60), logo);
                x = 68;
            }
        }
        fonte(p, 8, true);
        p.drawText(QRectF(x, 4, emi.width() - x - 4, 24), Qt::AlignLeft | Qt::TextWordWrap, m_n.emitente.xNome);
        fonte(p, 6);
        const TEnderecoNFe &e = m_n.emitente.ender;
        // All eight values go in through a single arg call, so a percent sign inside an address is
        // not taken for a place marker.
        p.drawText(QRectF(x, 30, emi.width() - x - 4, 56), Qt::AlignLeft | Qt::TextWordWrap,
                   QStringLiteral("%1, %2 %3\n%4 - %5/%6 CEP %7\nFone %8").arg(e.xLgr, e.nro, e.xCpl, e.xBairro, e.xMun, e.UF, e.CEP, e.fone));
        p.drawRect(danfe);
        fonte(p, 10, true);
        p.drawText(danfe.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("DANFE"));
        fonte(p, 5.5);
        // The note number is padded with zeros to nine digits, so 1234 prints as 000001234.
        p.drawText(danfe.adjusted(2, 16, -2, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("Documento Auxiliar da Nota Fiscal Eletrônica\n0 - ENTRADA\n1 - SAÍDA   [%1]\nNº %2\nSÉRIE %3\nFOLHA %4/%5")
                       .arg(m_n.ide.tpNF)
                       .arg(m_n.ide.nNF, 9, 10, QLatin1Char('0'))
                       .arg(m_n.ide.serie)
                       .arg(pagina)
                       .arg(paginas));
        p.drawRect(chave);
        desenharCodigoBarras(p, QRectF(chave.x() + 6, 4, chave.width() - 12, 34), m_n.chave());
        caixa(p, QRectF(chave.x(), 42, chave.width(), 22), QStringLiteral("CHAVE DE ACESSO"), ChaveFormatadaDanfe(m_n.chave()), Qt::AlignHCenter);
        fonte(p, 5.5);
        p.drawText(QRectF(chave.x() + 2, 66, chave.width() - 4, 24), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Consulta de autenticidade no portal nacional da NF-e www.nfe.fazenda.gov.br/portal ou no site da Sefaz Autorizadora"));
        caixa(p, QRectF(0, 92, w * 0.55, 20), QStringLiteral("NATUREZA DA OPERAÇÃO"), m_n.ide.natOp);
        caixa(p, QRectF(w * 0.55, 92, w * 0.45, 20), QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), m_dados.protocolo);
        caixa(p, QRectF(0, 114, w / 3, 20), QStringLiteral("INSCRIÇÃO ESTADUAL"), m_n.emitente.IE);
        caixa(p, QRectF(w / 3, 114, w / 3, 20), QStringLiteral("INSC. MUNICIPAL"), m_n.emitente.IM);
        caixa(p, QRectF(2 * w / 3, 114, w / 3, 20), QStringLiteral("CNPJ"), m_n.emitente.CNPJ);
        // The last boxes end at 134, which leaves a gap of 6 points. The row counts in desenhar
        // depend on this height.
        return 140;
    }

    // Drawn on the first page only. It takes 179 points from y to the value it returns, so the
    // item table starts at 319 there.
    double corpo(QPainter &p, double y)
    {
        const double w = m_largura;
        const TDestinatarioNFe &d = m_n.dest;
        titulo(p, y, QStringLiteral("DESTINATÁRIO / REMETENTE"));
        y += 9;
        caixa(p, QRectF(0, y, w * 0.6, 20), QStringLiteral("NOME / RAZÃO SOCIAL"), d.xNome);
        // The CNPJ wins when filled; otherwise the CPF is shown. The carrier's box below follows
        // the same rule.
        caixa(p, QRectF(w * 0.6, y, w * 0.25, 20), QStringLiteral("CNPJ / CPF"), d.CNPJ.isEmpty() ? d.CPF : d.CNPJ);
        caixa(p, QRectF(w * 0.85, y, w * 0.15, 20), QStringLiteral("DATA DA EMISSÃO"), m_n.ide.dhEmi.toString(QStringLiteral("dd/MM/yyyy")));
        y += 20;
        caixa(p, QRectF(0, y, w * 0.5, 20), QStringLiteral("ENDEREÇO"), QStringLiteral("%1, %2").arg(d.ender.xLgr, d.ender.nro));
        caixa(p, QRectF(w * 0.5, y, w * 0.2, 20), QStringLiteral("BAIRRO / DISTRITO"), d.ender.xBairro);
        caixa(p, QRectF(w * 0.7, y, w * 0.15, 20), QStringLiteral("CEP"), d.ender.CEP);
        // The leaving date is optional: when it is not valid, the box is drawn with its caption
        // alone.
        caixa(p, QRectF(w * 0.85, y, w * 0.15, 20), QStringLiteral("DATA DA SAÍDA"),
              m_n.ide.dhSaiEnt.isValid() ? m_n.ide.dhSaiEnt.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        y += 20;
        caixa(p, QRectF(0, y, w * 0.45, 20), QStringLiteral("MUNICÍPIO"), d.ender.xMun);
        caixa(p, QRectF(w * 0.45, y, w * 0.1, 20), QStringLiteral("UF"), d.ender.UF);
        caixa(p, QRectF(w * 0.55, y, w * 0.2, 20), QStringLiteral("FONE / FAX"), d.ender.fone);
        caixa(p, QRectF(w * 0.75, y, w * 0.25, 20), QStringLiteral("INSCRIÇÃO ESTADUAL"), d.IE);
        y += 24;
        titulo(p, y, QStringLiteral("CÁLCULO DO IMPOSTO"));
        y += 9;
        const TTotalNFe &t = m_n.total;
        const QList<QPair<QString, Decimal>> l1 = {{QStringLiteral("BASE DE CÁLC. DO ICMS"), t.vBC}, {QStringLiteral("VALOR DO ICMS"), t.vICMS},
                                                  {QStringLiteral("BASE DE CÁLC. ICMS S.T."), t.vBCST}, {QStringLiteral("VALOR DO ICMS SUBST."), t.vST},
                                                  {QStringLiteral("V. TOTAL PRODUTOS"), t.vProd}};
        const QList<QPair<QString, Decimal>> l2 = {{QStringLiteral("VALOR DO FRETE"), t.vFrete}, {QStringLiteral("VALOR DO SEGURO"), t.vSeg},
                                                  {QStringLiteral("DESCONTO"), t.vDesc}, {QStringLiteral("OUTRAS DESPESAS"), t.vOutro},
                                                  {QStringLiteral("VALOR TOTAL IPI"), t.vIPI}, {QStringLiteral("V. TOTAL DA NOTA"), t.vNF}};
        // Each row divides the full width by its own number of boxes, five in the first and six in
        // the second, so adding an amount to a list narrows its neighbours without other changes.
        for (const auto *linha : {&l1, &l2}) {
            const double cw = w / linha->size();
            for (int i = 0; i < linha->size(); ++i)
                caixa(p, QRectF(i * cw, y, cw, 20), linha->at(i).first, dinheiroDanfe(linha->at(i).second), Qt::AlignRight);
            y += 20;
        }
        y += 4;
        titulo(p, y, QStringLiteral("TRANSPORTADOR / VOLUMES TRANSPORTADOS"));
        y += 9;
        const TTransportadoraNFe &tr = m_n.transp.transporta;
        caixa(p, QRectF(0, y, w * 0.4, 20), QStringLiteral("NOME / RAZÃO SOCIAL"), tr.xNome);
        caixa(p, QRectF(w * 0.4, y, w * 0.15, 20), QStringLiteral("FRETE POR CONTA"), QString::number(m_n.transp.modFrete));
        caixa(p, QRectF(w * 0.55, y, w * 0.15, 20), QStringLiteral("PLACA DO VEÍCULO"), m_n.transp.placa);
        caixa(p, QRectF(w * 0.7, y, w * 0.05, 20), QStringLiteral("UF"), m_n.transp.UFVeiculo);
        caixa(p, QRectF(w * 0.75, y, w * 0.25, 20), QStringLiteral("CNPJ / CPF"), tr.CNPJ.isEmpty() ? tr.CPF : tr.CNPJ);
        y += 20;
        // The boxes show the first volume; a note without volumes uses a default one, so the row
        // is drawn all the same.
        const TVolumeNFe vol = m_n.transp.vol.isEmpty() ? TVolumeNFe() : m_n.transp.vol.first();
        caixa(p, QRectF(0, y, w * 0.25, 20), QStringLiteral("QUANTIDADE"), vol.qVol.paraTextoBR(0));
        caixa(p, QRectF(w * 0.25, y, w * 0.25, 20), QStringLiteral("ESPÉCIE"), vol.esp);
        caixa(p, QRectF(w * 0.5, y, w * 0.25, 20), QStringLiteral("PESO BRUTO"), vol.pesoB.paraTextoBR(3));
        caixa(p, QRectF(w * 0.75, y, w * 0.25, 20), QStringLiteral("PESO LÍQUIDO"), vol.pesoL.paraTextoBR(3));
        return y + 24;
    }

    // Draws the column headings and the items from de up to but not including ate, and returns the
    // y under the table. It does not check the room left: the caller limits the range to what
    // fits.
    double itens(QPainter &p, double y, int de, int ate)
    {
        const double w = m_largura;
        titulo(p, y, QStringLiteral("DADOS DOS PRODUTOS / SERVIÇOS"));
        y += 9;
        struct Coluna {
            const char *titulo;
            double largura;
            int alinhamento;
        };
        // Widths are fractions of the page width and add up to 1.00, so the table ends at the
        // right margin. The order must match the list of values built for each item.
        static const Coluna cols[] = {{"CÓDIGO", 0.09, Qt::AlignLeft},      {"DESCRIÇÃO", 0.37, Qt::AlignLeft},   {"NCM/SH", 0.08, Qt::AlignLeft},
                                      {"CST", 0.05, Qt::AlignLeft},         {"CFOP", 0.05, Qt::AlignLeft},        {"UN", 0.04, Qt::AlignLeft},
                                      {"QUANT.", 0.08, Qt::AlignRight},     {"V. UNITÁRIO", 0.08, Qt::AlignRight}, {"V. TOTAL", 0.08, Qt::AlignRight},
                                      {"ALÍQ. ICMS", 0.08, Qt::AlignRight}};
        fonte(p, 5.5);
        double x = 0;
        for (const Coluna &c : cols) {
            const QRectF r(x, y, c.largura * w, AlturaLinha);
            p.drawRect(r);
            p.drawText(r.adjusted(1, 0, -1, 0), Qt::AlignCenter, QString::fromUtf8(c.titulo));
            x += c.largura * w;
        }
        y += AlturaLinha;
        for (int i = de; i < ate; ++i) {
            const TItemNFe &it = m_n.det.at(i);
            // In the NF-e layout an ICMS group carries either a CST or a CSOSN, so the cell shows
            // the origin digit followed by one of them: origin 0 with CST 00 reads 000.
            const QString cst = it.icms.valor(QStringLiteral("orig")) + it.icms.valor(QStringLiteral("CST")) + it.icms.valor(QStringLiteral("CSOSN"));
            const QStringList v = {it.cProd,   it.xProd,          it.NCM,           cst,
                                   it.CFOP,    it.uCom,           dinheiroDanfe(it.qCom), dinheiroDanfe(it.vUnCom),
                                   dinheiroDanfe(it.vProd), it.icms.valor(QStringLiteral("pICMS"))};
            x = 0;
            // Each value takes its width and alignment from the column at the same index, so the
            // list may not grow beyond cols.
            for (int c = 0; c < v.size(); ++c) {
                const QRectF r(x, y, cols[c].largura * w, AlturaLinha);
                p.drawLine(r.topLeft(), r.bottomLeft());
                // Rows have a fixed height of one line, so a long text is cut with an ellipsis
                // instead of wrapping; the 2 points taken off match the inner margins of the cell.
                p.drawText(r.adjusted(1, 0, -1, 0), cols[c].alinhamento | Qt::AlignVCenter,
                           p.fontMetrics().elidedText(v.at(c), Qt::ElideRight, int(r.width() - 2)));
                x += cols[c].largura * w;
            }
            // Cells draw only their left border, so the right edge is closed here for each row,
            // and the bottom line comes once after the last one.
            p.drawLine(QPointF(w, y), QPointF(w, y + AlturaLinha));
            y += AlturaLinha;
        }
        p.drawLine(QPointF(0, y), QPointF(w, y));
        return y;
    }

    // the services' municipal tax, in the room the first page keeps above the additional data
    void issqn(QPainter &p, double y)
    {
        const double w = m_largura;
        const TTotalNFe &t = m_n.total;
        titulo(p, y, QStringLiteral("CÁLCULO DO ISSQN"));
        y += 9;
        caixa(p, QRectF(0, y, w * 0.25, 20), QStringLiteral("INSCRIÇÃO MUNICIPAL"), m_n.emitente.IM);
        caixa(p, QRectF(w * 0.25, y, w * 0.25, 20), QStringLiteral("VALOR TOTAL DOS SERVIÇOS"), dinheiroDanfe(t.vServ), Qt::AlignRight);
        caixa(p, QRectF(w * 0.5, y, w * 0.25, 20), QStringLiteral("BASE DE CÁLCULO DO ISSQN"), dinheiroDanfe(t.vBCISS), Qt::AlignRight);
        caixa(p, QRectF(w * 0.75, y, w * 0.25, 20), QStringLiteral("VALOR DO ISSQN"), dinheiroDanfe(t.vISS), Qt::AlignRight);
    }

    // The box has a fixed height of 60 points and ends one point above the foot of the page; the
    // text wraps inside it.
    void adicionais(QPainter &p, double y)
    {
        titulo(p, y, QStringLiteral("DADOS ADICIONAIS"));
        const QRectF r(0, y + 9, m_largura, 60);
        p.drawRect(r);
        fonte(p, 5.5);
        p.drawText(r.adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_n.infCpl);
    }

    // Occupies 9 points, which the callers add to y themselves, and leaves the font at 6 points
    // regular so the bold does not carry over to what follows.
    void titulo(QPainter &p, double y, const QString &t)
    {
        fonte(p, 6, true);
        p.drawText(QRectF(0, y, m_largura, 9), Qt::AlignLeft | Qt::AlignVCenter, t);
        fonte(p, 6);
    }

    QPagedPaintDevice &m_d;
    const TNotaNFe &m_n;
    const TDadosDanfe &m_dados;
    double m_largura = 0, m_altura = 0;
};

} // namespace

QString ChaveFormatadaDanfe(const QString &chave)
{
    // Groups of four from the left, the last one possibly shorter: 1234567890 gives 1234 5678 90.
    // The 44 digits of a key make 11 groups, and an empty key gives an empty text.
    QStringList g;
    for (int i = 0; i < chave.size(); i += 4) g << chave.mid(i, 4);
    return g.join(QLatin1Char(' '));
}

int DesenharDanfe(QPagedPaintDevice &dispositivo, const TNotaNFe &nota, const TDadosDanfe &dados)
{
    // The layout has to be set before drawing starts, because desenhar reads the paint area from
    // it and opens the painter. Any layout the caller had set on the device is replaced.
    dispositivo.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), dados.paisagem ? QPageLayout::Landscape : QPageLayout::Portrait,
                                          QMarginsF(7, 7, 7, 7), QPageLayout::Millimeter));
    return DesenhoDanfe(dispositivo, nota, dados).desenhar();
}

// Raises Excecao with the file's path when the file cannot be opened or when the final commit
// fails.
void SalvarDanfePDF(const TNotaNFe &nota, const TDadosDanfe &dados, const QString &arquivo)
{
    TArquivoGerado destino(arquivo);
    if (!destino.open(QIODevice::WriteOnly)) throw Excecao(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo));
    {
        // The inner block destroys the PDF writer before the commit, so the document is finished
        // and nothing still uses the file by then. An exception while drawing skips the commit.
        QPdfWriter pdf(&destino);
        // Set before drawing because the scale and the font sizes are worked out from the device's
        // resolution: 150 / 72 makes about 2.08 pixels per point.
        pdf.setResolution(150);
        pdf.setTitle(QStringLiteral("DANFE %1").arg(nota.chave()));
        DesenharDanfe(pdf, nota, dados);
    }
    if (!destino.commit()) throw Excecao(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo));
}
