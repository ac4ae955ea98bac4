/*
 * Writes a line-based document to a printer or a file through one TSaidaTexto, sending control
 * codes only when the output is a printer. Iniciar must come before any line, and Finalizar ends
 * the object's use, since a later write throws.
 */
#include "printing/ImpressaoMatricial.h"

#include "framework/core/Excecao.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/SaidaTexto.h"

namespace {
// The first entry states its length because it ends in a zero byte, which a plain C string would
// lose.
const QByteArray kSequencias[] = {QByteArray("\x1bx\x00", 3), QByteArray("\x1bM"), QByteArray("\x1b\x0f"),
                                  QByteArray("\x1b" "2"),     QByteArray("\x1bO"), QByteArray("\x1b+B")};
} // namespace

const QByteArray ConfiguracaoImpressoraMatricial = kSequencias[0] + kSequencias[1] + kSequencias[2] + kSequencias[3] + kSequencias[4] + kSequencias[5];

TImpressaoMatricial::TImpressaoMatricial(const QString &destino, const QString &arquivo)
    : m_destino(destino), m_arquivo(arquivo), m_impressora(destino != PortaArquivo)
{
}

TImpressaoMatricial::TImpressaoMatricial(std::unique_ptr<TSaidaTexto> saida) : m_saida(std::move(saida))
{
    m_impressora = m_saida && m_saida->impressora();
}

TImpressaoMatricial::~TImpressaoMatricial() = default;

bool TImpressaoMatricial::Impressora() const { return m_impressora; }

void TImpressaoMatricial::escrever(const QByteArray &dados)
{
    if (!m_saida || m_finalizada) throw Excecao(QStringLiteral("A impressão não está aberta."));
    m_saida->escrever(dados);
}

void TImpressaoMatricial::Iniciar()
{
    if (!m_saida) m_saida = AbrirSaidaTexto(m_destino, m_arquivo);
    m_impressora = m_saida->impressora();
    if (m_impressora)
        for (const QByteArray &s : kSequencias) {
            escrever(s);
            m_saida->descarregar();
        }
    Pagina = 1;
}

void TImpressaoMatricial::ImprimirLinha(const QString &texto)
{
    escrever(CodificarCP1252(texto) + "\r\n");
    ++Linha;
}

QString TImpressaoMatricial::Expandido(const QString &texto) const
{
    if (!m_impressora) return texto;
    return QChar(0x0E) + texto + QChar(0x14);
}

void TImpressaoMatricial::NovaPagina()
{
    if (m_impressora) {
        escrever(QByteArray("\x0c"));
        m_saida->descarregar();
    }
    ++Pagina;
    Linha = 1;
    if (AoNovaPagina) AoNovaPagina();
}

bool TImpressaoMatricial::CabeNaPagina(int linhas)
{
    if (Linha + linhas <= LinhasPorPagina) return true;
    NovaPagina();
    return false;
}

void TImpressaoMatricial::Finalizar()
{
    if (!m_saida || m_finalizada) return;
    // Set before closing, so a close that throws is not tried again by a second call.
    m_finalizada = true;
    m_saida->fechar();
}
