/*
 * Composes a fixed-width printer text in memory and saves it. PlanilhaTributacaoProdutos runs the
 * queries and feeds each line to TEscritorPlanilha, which counts lines, turns pages and repeats
 * the heading; GravarPlanilhaTributacao stores the bytes for the current company. The framed lines
 * are laid out for 135 characters, so a change to one column width has to be balanced within the
 * same line.
 */
#include "shell/PlanilhaTributacao.h"

#include "framework/db/AcessoServidor.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/LayoutTexto.h"
#include "framework/session/Sessao.h"

#include <QDir>

namespace {

const char Esc = 27;

QString tracos(int n) { return RepetirCaractere(u'-', n); }
QString linhaInterna() { return u'|' + tracos(133) + u'|'; }
QString esquerda(const QString &t, int largura) { return AlinharTexto(t, largura, QStringLiteral("e"), true); }
QString centro(const QString &t, int largura) { return AlinharTexto(t, largura, QStringLiteral("c"), true); }

class TEscritorPlanilha {
public:
    // The zero byte of the first code is appended as a char, since a string literal would end
    // before it. The heading comes last because it already uses the company data and the line
    // count.
    TEscritorPlanilha(QString empresa, QString inscricao, QString cnpj)
        : m_empresa(std::move(empresa)), m_inscricao(std::move(inscricao)), m_cnpj(std::move(cnpj))
    {
        // draft quality, 10 cpi, condensed, 1/8" line spacing
        m_saida.append(Esc).append('x').append('\0');
        m_saida.append(Esc).append('P');
        m_saida.append(Esc).append('\x0f');
        m_saida.append(Esc).append('0');
        cabecalho();
    }

    // A line of the page; the page turns before the 81st.
    void linha(const QString &texto)
    {
        // The closing rule goes through escrever, not linha, so it does not ask for a page turn
        // itself. The count must return to 0 before the heading: the test is for equality, and a
        // count going on from 81 would not meet 80 again.
        if (m_linhas == LinhasPaginaPlanilhaTributacao) {
            escrever(tracos(133));
            m_saida.append('\f');
            ++m_pagina;
            m_linhas = 0;
            cabecalho();
        }
        escrever(texto);
    }

    // To be called once, after the last line: each call appends another form feed to the buffer.
    QByteArray terminar()
    {
        m_saida.append('\f');
        return m_saida;
    }

private:
    void escrever(const QString &texto)
    {
        // Latin-1 gives one byte per character, which keeps the columns aligned in the file.
        m_saida.append(texto.toLatin1()).append("\r\n");
        ++m_linhas;
    }

    // Takes 8 of the 80 lines and leaves 72. At two lines per product the first page holds 36
    // products, and the 37th turns the page.
    void cabecalho()
    {
        linha(tracos(135));
        linha(u'|' + centro(QStringLiteral("T R I B U T A C A O    D O S    P R O D U T O S"), 133) + u'|');
        linha(QStringLiteral("| ") + esquerda(m_empresa, 132) + u'|');
        linha(QStringLiteral("| ") + esquerda(QStringLiteral("INSCRICAO ESTADUAL : ") + m_inscricao, 51)
              + esquerda(QStringLiteral("C.N.P.J. ") + m_cnpj, 81) + u'|');
        linha(QStringLiteral("| ") + esquerda(QStringLiteral("Folha : ") + QString::number(m_pagina).rightJustified(6, u'0'), 49)
              + RepetirCaractere(u' ', 83) + u'|');
        linha(linhaInterna());
        // The three columns and the two bars between them fill the frame: 91 + 1 + 20 + 1 + 20 =
        // 133.
        linha(u'|' + centro(QStringLiteral("PRODUTO"), 91) + u'|' + centro(QStringLiteral("GRUPO TRIB. Estadual"), 20) + u'|'
              + centro(QStringLiteral("GRUPO TRIB. Interes."), 20) + u'|');
        linha(linhaInterna());
    }

    QByteArray m_saida;
    QString m_empresa, m_inscricao, m_cnpj;
    int m_linhas = 0;
    int m_pagina = 1;
};

} // namespace

QByteArray PlanilhaTributacaoProdutos(int empresa)
{
    const QVariantList dados =
        SelecionarValor(QStringLiteral("select pardes, parierg, parcnpjcpf from par where parcod = :0"), empresa).toList();
    // value() gives an empty variant for an index the list does not have, so a company without a
    // row does not read past the end.
    TEscritorPlanilha planilha(ValorTexto(dados.value(0)), ValorTexto(dados.value(1)), FormatarCPFCNPJ(ValorTexto(dados.value(2))));

    // the company's products without a state or an interstate tax group
    auto produtos = AbrirConsulta(QStringLiteral("select estprocod, prodes as descricao from est join pro on procod = estprocod "
                                                 "where estempparcod = :0 "
                                                 "and (coalesce(estgtcode, 0) = 0 or coalesce(estgtcodi, 0) = 0) "
                                                 "order by estprocod"),
                                  empresa);
    // Both group columns are printed blank, even for a product that lacks only one of the two
    // groups.
    const QString vazia = RepetirCaractere(u' ', 20);
    for (; !produtos->eof(); produtos->proximo()) {
        const QString produto = produtos->valor(0).toString() + u'-' + produtos->valor(1).toString();
        planilha.linha(QStringLiteral("| ") + esquerda(produto, 90) + u'|' + vazia + u'|' + vazia + u'|');
        planilha.linha(linhaInterna());
    }

    planilha.linha(linhaInterna());
    planilha.linha(u'|' + centro(QStringLiteral("Grupos de Tributacao"), 133) + u'|');
    auto grupos = AbrirConsulta(QStringLiteral("select gtcod, gtdes from gt order by gtdes"));
    for (; !grupos->eof(); grupos->proximo())
        planilha.linha(u'|' + esquerda(grupos->valor(0).toString(), 10) + esquerda(grupos->valor(1).toString(), 123) + u'|');
    planilha.linha(tracos(135));
    return planilha.terminar();
}

QString GravarPlanilhaTributacao()
{
    const QByteArray dados = PlanilhaTributacaoProdutos(EmpresaAtual);
    return GravarArquivoTexto(QDir(PastaAreaTrabalho()).filePath(QStringLiteral("TributacaoInv.txt")), dados);
}
