/*
 * Exports records as semicolon-separated text, either from one source or as master records each
 * followed by their details. The writer class encodes every line and sends it to a generated file
 * that takes the chosen name only at the final commit. Any exception before that leaves the name
 * with what it had. Write failures are thrown as Excecao, so callers have no result to test.
 */
#include "framework/output/ArquivoTextoExportacao.h"

#include "framework/db/Consulta.h"
#include "framework/core/Excecao.h"
#include "framework/output/FonteConsulta.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/SaidaTexto.h"
#include "framework/output/ArquivoGerado.h"

#include <QDir>
#include <QStringEncoder>

namespace {

class TEscritorTexto {
public:
    explicit TEscritorTexto(const QString &arquivo, TCodificacaoArquivoTexto codificacao = TCodificacaoArquivoTexto::Utf8ComBom)
        : m_saida(arquivo), m_utf8(QStringEncoder::Utf8, QStringEncoder::Flag::WriteBom), m_codificacao(codificacao)
    {
        if (!m_saida.open(QIODevice::WriteOnly)) falhar();
    }

    void cabecalho(const TFonteExportacao &fonte)
    {
        QString linha;
        // The separator also follows the last field: labels A and B give "A;B;". Records are built
        // the same way, so columns line up.
        for (int c = 0; c < fonte.quantidadeCampos(); ++c) linha += CampoArquivoTexto(fonte.rotulo(c)) + u';';
        gravar(linha);
    }

    void registro(const TFonteExportacao &fonte)
    {
        QString linha;
        for (int c = 0; c < fonte.quantidadeCampos(); ++c) linha += CampoArquivoTexto(TextoCampoExportacao(fonte, c)) + u';';
        gravar(linha);
    }

    void concluir()
    {
        if (!m_saida.commit()) falhar();
    }

private:
    void gravar(const QString &linha)
    {
        const QString texto = linha + QStringLiteral("\r\n");
        const QByteArray dados = m_codificacao == TCodificacaoArquivoTexto::CP1252 ? CodificarCP1252(texto) : QByteArray(m_utf8.encode(texto));
        if (m_saida.write(dados) != dados.size()) falhar();
    }

    [[noreturn]] void falhar()
    {
        // The text is copied first because cancelWriting() closes the device, and closing clears
        // its error string.
        const QString erro = m_saida.errorString();
        m_saida.cancelWriting();
        throw Excecao(erro);
    }

    TArquivoGerado m_saida;   // an unfinished file is discarded, never left in place
    // Keeps its state for the whole file, so the byte order mark is written once, before the first
    // line. An encoder per line would repeat it.
    QStringEncoder m_utf8;
    TCodificacaoArquivoTexto m_codificacao;
};

} // namespace

// Quotes a value only when it holds a separator, a quote or a line break, doubling inner quotes:
// a"b;c becomes "a""b;c".
QString CampoArquivoTexto(const QString &valor)
{
    if (!valor.contains(u';') && !valor.contains(u'"') && !valor.contains(u'\r') && !valor.contains(u'\n')) return valor;
    QString v = valor;
    v.replace(u'"', QLatin1String("\"\""));
    return u'"' + v + u'"';
}

void GravarArquivoTexto(TFonteExportacao &fonte, const QString &arquivo, TCodificacaoArquivoTexto codificacao)
{
    // The output is opened before the source is read, so a folder that can't be written is refused
    // before any record is fetched.
    TEscritorTexto escritor(arquivo, codificacao);
    TLeituraFonte leitura(fonte);
    escritor.cabecalho(fonte);
    while (fonte.proximo()) escritor.registro(fonte);
    leitura.fechar();
    escritor.concluir();
}

void MostrarExportacaoConcluida(const QString &arquivo)
{
    MostrarMensagem(QStringLiteral("Exportação Concluída!\r\nArquivo gerado: ") + QDir::toNativeSeparators(arquivo), tmInformacao);
}

void ExportarArquivoTexto(TFonteExportacao &fonte, const QString &arquivo, TCodificacaoArquivoTexto codificacao)
{
    GravarArquivoTexto(fonte, arquivo, codificacao);
    MostrarExportacaoConcluida(arquivo);
}

void ExportarMestreDetalhe(TFonteExportacao &mestre, const std::vector<TDetalheExportacao> &detalhes, const QString &arquivo)
{
    TEscritorTexto escritor(arquivo);
    TLeituraFonte leitura(mestre);
    // where each detail takes its parameters from
    std::vector<std::vector<int>> ligacoes;
    // Field names are resolved to indexes once, before the first record. An unknown name throws
    // here, even if the master turns out to have no records.
    for (const TDetalheExportacao &d : detalhes) {
        std::vector<int> campos;
        for (const QString &nome : d.camposMestre) {
            const int i = mestre.indiceCampo(nome);
            if (i < 0) throw Excecao(QStringLiteral("Campo '%1' não encontrado.").arg(nome));
            campos.push_back(i);
        }
        ligacoes.push_back(std::move(campos));
    }
    while (mestre.proximo()) {
        // Both headers are repeated for each master record, and a detail's header appears even
        // without rows. One master with one detail of two rows gives five lines.
        escritor.cabecalho(mestre);
        escritor.registro(mestre);
        for (size_t k = 0; k < detalhes.size(); ++k) {
            QVariantList valores;
            // Values go in the order of camposMestre, which must therefore match the order of the
            // parameters in the detail's SQL.
            for (int i : ligacoes[k]) valores << mestre.valor(i);
            TConsulta consulta(detalhes[k].sql);
            consulta.definirParametros(valores);
            TFonteConsulta detalhe(consulta);
            detalhe.abrir();
            escritor.cabecalho(detalhe);
            while (detalhe.proximo()) escritor.registro(detalhe);
        }
    }
    leitura.fechar();
    // Reached only when every master and detail was written; until here the chosen name is
    // unchanged.
    escritor.concluir();
}
