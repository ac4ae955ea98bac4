/*
 * Reads a company's stocked products with their suppliers and writes them as plain text with
 * printer codes, page by page. The print routine queries the rows once and, for each copy, opens
 * an output, hands it to a short-lived writer object and closes it. That object walks the rows in
 * query order, remembers the current street and supplier, and starts a page when either changes or
 * the page is full. Text lines go through one routine that counts them, and the page breaks rest
 * on that count.
 */
#include "stock/reports/ListagemProdutos.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/NomeEmpresa.h"
#include "framework/session/Sessao.h"

namespace {

const QByteArray kFimLinha("\r\n");

// An empty address gives an empty street, so products without an address are grouped under a blank
// one.
QString rua(const QString &endereco) { return endereco.left(1); }

// Writes the lines of one copy, counting those of the current page.
class TListagemProdutos {
public:
    TListagemProdutos(TSaidaTexto &saida, const TCabecalhoListagemProdutos &c) : m_saida(saida), m_cab(c) {}

    void imprimir(const QList<TLinhaListagemProdutos> &linhas)
    {
        // draft quality, 10 characters per inch, ESC DC2, line spacing of 1/6 inch; each flushed
        for (const QByteArray &codigo : {QByteArray("\x1bx\x00", 3), QByteArray("\x1bP"), QByteArray("\x1b\x12"), QByteArray("\x1b" "2")}) {
            // In the list above, the first code has an explicit length because it ends in a zero
            // byte, and the last literal is split because \x1b2 would be read as a single
            // hexadecimal escape.
            m_saida.escrever(codigo);
            m_saida.descarregar();
        }
        // With no rows the group fields stay empty, yet the headings and the closing line are
        // still printed.
        if (!linhas.isEmpty()) {
            m_rua = rua(linhas.first().endereco);
            m_fornecedor = linhas.first().fornecedor;
            m_nomeFornecedor = linhas.first().nomeFornecedor;
        }
        cabecalhoPagina();
        cabecalhoRua();
        cabecalhoFornecedor();
        for (const TLinhaListagemProdutos &l : linhas) {
            // Compares with the previous row only, so the grouping depends on the query's order:
            // A01 of supplier 5, A01 of supplier 7 and A02 of supplier 5 take three pages.
            if (rua(l.endereco) != m_rua || l.fornecedor != m_fornecedor) {
                // The fields change before the page break because novaPagina prints the headings
                // from them.
                m_rua = rua(l.endereco);
                m_fornecedor = l.fornecedor;
                m_nomeFornecedor = l.nomeFornecedor;
                novaPagina();
            }
            // The headings take 4 + 3 + 5 = 12 lines, so 54 products fit and the 55th of a group
            // opens a new page with the headings repeated.
            if (m_linhas + 1 > kLinhasPaginaListagem) novaPagina();
            // Widths 10 + 50 + 10 + 3 and the 7 underscores make up the 80 columns of the heading
            // rules; product 1234 prints as 000001234.
            linha(AlinharTexto(l.endereco, 10, QStringLiteral("e"), true) + AlinharTexto(l.descricao, 50, QStringLiteral("e"), true) +
                  AlinharTexto(QStringLiteral("%1").arg(l.produto, 9, 10, QLatin1Char('0')), 10, QStringLiteral("e"), true) +
                  AlinharTexto(l.unidade, 3, QStringLiteral("e"), true) + QStringLiteral("_______"));
        }
        linha(QString(143, u'='));
    }

private:
    // For text only: control codes go straight to m_saida, so they do not use up a line of the
    // page.
    void linha(const QString &texto)
    {
        m_saida.escrever(texto);
        m_saida.escrever(kFimLinha);
        ++m_linhas;
    }

    void cabecalhoPagina()
    {
        // Reset before the first heading line, since linha counts the headings too.
        m_linhas = 0;
        m_saida.escrever(QByteArray("\x1bP"));
        linha(AlinharTexto(m_cab.empresa, 45, QStringLiteral("e"), false) +
              AlinharTexto(QStringLiteral("Pagina: ") + QStringLiteral("%1").arg(m_pagina, 4, 10, QLatin1Char('0')), 15, QStringLiteral("d"), false) +
              QStringLiteral(" Emissao:") + AlinharTexto(m_cab.emissao.toString(QStringLiteral("dd/MM/yyyy")), 11, QStringLiteral("d"), false));
        linha(AlinharTexto(QStringLiteral("Listagem de produtos"), 60, QStringLiteral("e"), false) +
              AlinharTexto(QStringLiteral("Hora...:"), 9, QStringLiteral("d"), false) +
              AlinharTexto(m_cab.emissao.toString(QStringLiteral("hh:mm:ss")), 11, QStringLiteral("d"), false));
        linha(AlinharTexto(QString(), 60, QStringLiteral("e"), false) + AlinharTexto(QStringLiteral("Usuario:"), 9, QStringLiteral("d"), false) +
              AlinharTexto(m_cab.usuario.toUpper(), 11, QStringLiteral("d"), false));
        linha(QString(80, u'='));
    }

    void cabecalhoRua()
    {
        if (m_linhas + 3 > kLinhasPaginaListagem) {
            novaPagina();
            return;
        }
        linha(QString());
        linha(QStringLiteral("Rua : ") + m_rua);
        linha(QString(80, u'='));
    }

    void cabecalhoFornecedor()
    {
        if (m_linhas + 5 > kLinhasPaginaListagem) {
            novaPagina();
            return;
        }
        linha(QString());
        linha(QStringLiteral("Fornecedor : ") + m_fornecedor + u' ' + m_nomeFornecedor);
        linha(QString(80, u'='));
        linha(QString());
        linha(AlinharTexto(QStringLiteral("Endereco"), 10, QStringLiteral("e"), false) + AlinharTexto(QStringLiteral("Descricao"), 50, QStringLiteral("e"), false) +
              AlinharTexto(QStringLiteral("Codigo"), 10, QStringLiteral("e"), false) + AlinharTexto(QStringLiteral("UN"), 3, QStringLiteral("e"), false) +
              AlinharTexto(QStringLiteral("Qtde"), 7, QStringLiteral("e"), false));
    }

    void novaPagina()
    {
        m_saida.escrever(QByteArray("\x0c"));
        // The number must rise before cabecalhoPagina prints it.
        ++m_pagina;
        cabecalhoPagina();
        cabecalhoRua();
        cabecalhoFornecedor();
    }

    TSaidaTexto &m_saida;
    const TCabecalhoListagemProdutos &m_cab;
    int m_pagina = 1;
    int m_linhas = 0;
    QString m_rua, m_fornecedor, m_nomeFornecedor;
};

} // namespace

QList<TLinhaListagemProdutos> LerListagemProdutos(int empresa)
{
    QList<TLinhaListagemProdutos> r;
    // The joins are inner: a product needs a principal packaging, segment, brand, sub-segment and
    // at least one supplier to appear, and one with two suppliers yields two rows.
    auto q = AbrirConsulta(QStringLiteral(
        "select coalesce(estend, '') as endereco, parcod, pardes, procod, "
        "cast(segdes || ' ' || marcasdes || ' ' || ssegdes as varchar(254)) as des, coalesce(uveun, '') as prounem "
        "from est join pro on estempparcod = :0 and estprocod = procod "
        // the sub-segment and the unit are the principal packaging's
        "join uve on uveprocod = procod and uvetipo = 'P' "
        "join seg on segcod = prosegcod join marcas on marcascod = promarcascod join sseg on ssegcod = uvessegcod "
        "join fpe on fpeprocod = procod and fpeempparcod = estempparcod join par on parcod = fpeforparcod "
        "order by estend, parcod, des, procod"),
        empresa);
    for (q->primeiro(); !q->eof(); q->proximo())
        r << TLinhaListagemProdutos{q->texto(QStringLiteral("endereco")), QString::number(q->inteiro(QStringLiteral("parcod"))),
                                    q->texto(QStringLiteral("pardes")), q->inteiro(QStringLiteral("procod")), q->texto(QStringLiteral("des")),
                                    q->texto(QStringLiteral("prounem"))};
    return r;
}

void EscreverListagemProdutos(TSaidaTexto &saida, const QList<TLinhaListagemProdutos> &linhas, const TCabecalhoListagemProdutos &cabecalho)
{
    TListagemProdutos(saida, cabecalho).imprimir(linhas);
}

void ImprimirListagemProdutos(const QString &porta, int copias, int empresa)
{
    const QList<TLinhaListagemProdutos> linhas = LerListagemProdutos(empresa);
    for (int c = 0; c < copias; ++c) {
        const TCabecalhoListagemProdutos cabecalho{NomeEmpresa(), DataHoraServidor(), UsuarioLogado};
        std::unique_ptr<TSaidaTexto> saida = AbrirSaidaTexto(porta, QStringLiteral("ListagemProdutos.txt"));
        EscreverListagemProdutos(*saida, linhas, cabecalho);
        saida->fechar();
    }
}
