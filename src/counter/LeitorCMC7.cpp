/*
 * Turns lines appended to a text file into cheque readings, one per call, and holds the reader in
 * use for the program. The byte position marks what has been consumed; the file is reopened on
 * each call, so another program can go on writing to it.
 */
#include "counter/LeitorCMC7.h"

#include <QFile>
#include <QFileInfo>

namespace {

std::unique_ptr<ILeitorCMC7> &LeitorCMC7Instalado()
{
    static std::unique_ptr<ILeitorCMC7> leitor;
    return leitor;
}

} // namespace

TLeitorCMC7Arquivo::TLeitorCMC7Arquivo(QString arquivo) : m_arquivo(std::move(arquivo))
{
    const QFileInfo f(m_arquivo);
    // A file that does not exist yet starts at 0, so its first lines will count as readings.
    m_posicao = f.exists() ? f.size() : 0;
}

QString TLeitorCMC7Arquivo::ProximaLinha()
{
    QFile f(m_arquivo);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    if (f.size() < m_posicao) {   // emptied or replaced
        m_posicao = 0;
        m_descartando = false;
    }
    for (;;) {
        if (!f.seek(m_posicao)) return QString();
        // Room for the longest line plus CR and LF, 258 bytes; that many without an LF means the
        // line is too long.
        const QByteArray resto = f.read(qint64(TamanhoMaximoLinha) + 2);
        const qsizetype fim = resto.indexOf('\n');
        if (fim < 0) {
            // no line end within the longest line: no line, dropped up to its end
            if (resto.size() > TamanhoMaximoLinha + 1 || (m_descartando && !resto.isEmpty())) {
                m_posicao += resto.size();
                m_descartando = true;
            }
            return QString();
        }
        m_posicao += fim + 1;
        if (m_descartando) {
            m_descartando = false;
            continue;
        }
        QByteArray linha = resto.left(fim);
        if (linha.endsWith('\r')) linha.chop(1);
        return QString::fromLatin1(linha).trimmed();
    }
}

// The previous reader is destroyed here, so a pointer obtained earlier from LeitorCMC7Atual must
// not be kept.
void DefinirLeitorCMC7(std::unique_ptr<ILeitorCMC7> leitor) { LeitorCMC7Instalado() = std::move(leitor); }

ILeitorCMC7 *LeitorCMC7Atual() { return LeitorCMC7Instalado().get(); }
