/*
 * Drives one listing run from the set-up codes to the close: ExecutarListagem has the listing read
 * its company and data, then hands it a TPaginacaoListagem through which header and body write.
 * Control goes back and forth: the body calls linha, linha may end the page, and the page end
 * calls the listing's escreverCabecalho, which writes through the same linha and counter. Reading
 * must finish before iniciar, since headers print what lerEmpresa and ler left.
 */
#include "books/listings/ListagemFiscal.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/Consulta.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"

namespace {

const QByteArray kFimLinhaListagem = QByteArrayLiteral("\r\n");
constexpr char kSaltoPaginaListagem = 12;
// A block needs room below this count of lines.
constexpr int kLimiteBloco = 81;

} // namespace

QString TListagemFiscal::linhaFimPagina() const
{
    return Hifens(regraFimPagina());
}

TEmpresaListagem TListagemFiscal::lerEmpresa() const
{
    return LerEmpresaListagem(EmpresaAtual);
}

TEmpresaListagem LerEmpresaListagem(int empresa)
{
    TConsulta q(QStringLiteral("Select pardes,parierg,parcnpjcpf from par where parcod = :0"));
    q.definirParametros(QVariantList{empresa});
    q.abrir();
    // No row for this code gives three empty texts, so the header still prints, with blank company
    // fields.
    if (q.eof()) return {};
    return {q.texto(QStringLiteral("pardes")).trimmed(), q.texto(QStringLiteral("parierg")).trimmed(),
            q.texto(QStringLiteral("parcnpjcpf")).trimmed()};
}

TPaginacaoListagem::TPaginacaoListagem(TSaidaTexto &saida, TListagemFiscal &listagem, const TEmpresaListagem &empresa)
    : m_saida(saida), m_listagem(listagem), m_empresa(empresa), m_pagina(listagem.primeiraPagina)
{
}

bool TPaginacaoListagem::impressora() const
{
    return m_saida.impressora();
}

void TPaginacaoListagem::escreverCru(const QString &texto)
{
    // Leaves the counter alone: linha counts its own call, while the rule written by fimPagina
    // stays uncounted.
    m_saida.escrever(CodificarCP1252(m_listagem.prefixo() + texto) + kFimLinhaListagem);
}

void TPaginacaoListagem::iniciar()
{
    // Reset first, so the header's own lines use up room on the page.
    m_contador = 0;
    m_listagem.escreverCabecalho(*this);
}

void TPaginacaoListagem::linha(const QString &texto)
{
    // Tested before writing, so a full page ends only when another line comes: at 80 lines a page,
    // the 81st call breaks. The header writes through here too, so it must not be longer than
    // linhasPagina(), or the page end would call itself without end.
    if (m_contador >= m_listagem.linhasPagina()) fimPagina();
    escreverCru(texto);
    ++m_contador;
}

void TPaginacaoListagem::fimPagina()
{
    escreverCru(m_listagem.linhaFimPagina());
    if (m_saida.impressora()) {
        m_saida.escrever(QByteArray(1, kSaltoPaginaListagem));
        m_saida.descarregar();
    }
    // Raised before iniciar because the header prints pagina().
    ++m_pagina;
    iniciar();
}

void TPaginacaoListagem::pedirEspaco(int linhas)
{
    // With 3 lines asked, a counter of 77 gives 80 and stays; 78 gives 81 and breaks. The limit is
    // fixed and does not follow linhasPagina().
    if (m_contador + linhas >= kLimiteBloco) fimPagina();
}

const QByteArray &CodigosConfiguracaoListagem()
{
    // The last code is split into two literals because \x1B0 would be read as one longer hex
    // escape. QByteArrayLiteral takes its length from the array, so the zero byte in the first
    // code is kept.
    static const QByteArray codigos = QByteArrayLiteral("\x1Bx\x00"
                                                        "\x1BP"
                                                        "\x1B\x0F"
                                                        "\x1B"
                                                        "0");
    return codigos;
}

void ExecutarListagem(TListagemFiscal &listagem, TSaidaTexto &saida)
{
    if (saida.impressora()) {
        // each code flushed on its own, as the printer takes them
        const QByteArray &c = CodigosConfiguracaoListagem();
        // The offsets follow the literal's layout, 3 + 2 + 2 + 2 = 9 bytes; a code of another
        // length shifts the slices after it.
        for (const QByteArray &codigo : {c.mid(0, 3), c.mid(3, 2), c.mid(5, 2), c.mid(7, 2)}) {
            saida.escrever(codigo);
            saida.descarregar();
        }
    }
    const TEmpresaListagem empresa = listagem.lerEmpresa();
    listagem.ler();
    TPaginacaoListagem p(saida, listagem, empresa);
    p.iniciar();
    listagem.escreverCorpo(p);
    // The last page gets the form feed but not the page-end rule, which belongs to fimPagina.
    if (saida.impressora()) saida.escrever(QByteArray(1, kSaltoPaginaListagem));
    saida.fechar();
}

void ExecutarListagem(TListagemFiscal &listagem, const QString &destino)
{
    // the output keeps the run in memory: the queue gets it, or the file is replaced, only at
    // the close of a run that ended well
    std::unique_ptr<TSaidaTexto> saida = AbrirSaidaTexto(destino, listagem.arquivo());
    ExecutarListagem(listagem, *saida);
}

QString NumeroListagem(const QString &formato, const Decimal &valor)
{
    return FormatarNumero(formato, valor);
}

QString DataListagem(const QDate &data)
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

QString DataArquivoListagem(const QDate &data)
{
    return data.toString(QStringLiteral("dd-MM-yyyy"));
}

QString Esq(const QString &texto, int largura)
{
    return AlinharTexto(texto, largura, QStringLiteral("e"), false);
}

QString Dir(const QString &texto, int largura)
{
    return AlinharTexto(texto, largura, QStringLiteral("d"), false);
}

QString Cen(const QString &texto, int largura)
{
    return AlinharTexto(texto, largura, QStringLiteral("c"), false);
}

QString Hifens(int n)
{
    return RepetirCaractere(u'-', n);
}

void EscreverCabecalho122(TPaginacaoListagem &p, const QString &titulo, const QDate &inicio, const QDate &fim)
{
    // The framed lines add up to 122, as 2 + 119 + 1 or 2 + 51 + 68 + 1. Esq does not cut, so a
    // longer name pushes the right border out.
    const TEmpresaListagem &e = p.empresa();
    p.linha(Hifens(122));
    p.linha(u'|' + Cen(titulo, 120) + u'|');
    p.linha(QStringLiteral("| ") + Esq(e.nome, 119) + u'|');
    p.linha(QStringLiteral("| ") + Esq(QStringLiteral("INSCRICAO ESTADUAL : ") + e.inscricao, 51) +
            Esq(QStringLiteral("C.N.P.J. ") + FormatarCPFCNPJ(e.cnpj), 68) + u'|');
    p.linha(QStringLiteral("| ") + Esq(QStringLiteral("Folha : ") + NumeroListagem(QStringLiteral("000000"), p.pagina()), 51) +
            Esq(QStringLiteral("Mes ou periodo/Ano : ") + DataListagem(inicio) + QStringLiteral(" a ") + DataListagem(fim), 68) +
            u'|');
    p.linha(u'|' + Hifens(120) + u'|');
}
