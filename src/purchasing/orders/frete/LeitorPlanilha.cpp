#include "purchasing/orders/frete/LeitorPlanilha.h"

#include "framework/core/Excecao.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <unzip.h>

namespace {

QString mensagemNaoPlanilha(const QString &arquivo)
{
    return QStringLiteral("O arquivo \"") + QFileInfo(arquivo).fileName() +
           QStringLiteral("\" não é uma planilha que o sistema leia (.xlsx ou .csv separado por ponto e vírgula).");
}

// one part of the zip, empty when absent
QByteArray lerParteZip(unzFile zip, const QString &nome)
{
    if (unzLocateFile(zip, nome.toUtf8().constData(), 2) != UNZ_OK) return {};
    if (unzOpenCurrentFile(zip) != UNZ_OK) return {};
    QByteArray dados;
    char buffer[65536];
    int lidos = 0;
    while ((lidos = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0) dados.append(buffer, lidos);
    unzCloseCurrentFile(zip);
    if (lidos < 0) return {};
    return dados;
}

// "B12" → column 2
int colunaDaReferencia(const QString &ref)
{
    int c = 0;
    for (QChar ch : ref) {
        if (!ch.isLetter()) break;
        c = c * 26 + (ch.toUpper().unicode() - 'A' + 1);
    }
    return c;
}

QStringList textosCompartilhados(const QByteArray &xml)
{
    QStringList textos;
    QXmlStreamReader r(xml);
    QString atual;
    bool dentro = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("si")) {
            dentro = true;
            atual.clear();
        } else if (r.isStartElement() && r.name() == QLatin1String("t") && dentro) {
            atual += r.readElementText();
        } else if (r.isStartElement() && r.name() == QLatin1String("rPh")) {
            r.skipCurrentElement();   // phonetic runs are not the text
        } else if (r.isEndElement() && r.name() == QLatin1String("si")) {
            textos << atual;
            dentro = false;
        }
    }
    if (r.hasError()) throw Excecao(QStringLiteral("A planilha está danificada (textos): ") + r.errorString());
    return textos;
}

// the first sheet's part name through the workbook and its relations
QString primeiraFolha(unzFile zip)
{
    QString id;
    {
        QXmlStreamReader r(lerParteZip(zip, QStringLiteral("xl/workbook.xml")));
        while (!r.atEnd() && id.isEmpty()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("sheet"))
                for (const QXmlStreamAttribute &a : r.attributes())
                    if (a.name() == QLatin1String("id")) id = a.value().toString();
        }
    }
    if (!id.isEmpty()) {
        QXmlStreamReader r(lerParteZip(zip, QStringLiteral("xl/_rels/workbook.xml.rels")));
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("Relationship") && r.attributes().value(QStringLiteral("Id")) == id) {
                QString alvo = r.attributes().value(QStringLiteral("Target")).toString();
                if (alvo.startsWith(QLatin1Char('/'))) return alvo.mid(1);
                return QStringLiteral("xl/") + alvo;
            }
        }
    }
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

TPlanilhaLida lerXlsx(const QString &arquivo)
{
    unzFile zip = unzOpen64(QFile::encodeName(arquivo).constData());
    if (!zip) throw Excecao(mensagemNaoPlanilha(arquivo));
    struct Fechar {
        unzFile z;
        ~Fechar() { unzClose(z); }
    } fechar{zip};
    const QString folha = primeiraFolha(zip);
    const QByteArray xml = lerParteZip(zip, folha);
    if (xml.isEmpty()) throw Excecao(mensagemNaoPlanilha(arquivo));
    const QStringList compartilhados = textosCompartilhados(lerParteZip(zip, QStringLiteral("xl/sharedStrings.xml")));
    TPlanilhaLida p;
    QXmlStreamReader r(xml);
    int linha = 0, coluna = 0;
    QString tipo;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        if (r.name() == QLatin1String("row")) {
            const QString n = r.attributes().value(QStringLiteral("r")).toString();
            linha = n.isEmpty() ? linha + 1 : n.toInt();
            coluna = 0;
        } else if (r.name() == QLatin1String("c")) {
            const QString ref = r.attributes().value(QStringLiteral("r")).toString();
            coluna = ref.isEmpty() ? coluna + 1 : colunaDaReferencia(ref);
            tipo = r.attributes().value(QStringLiteral("t")).toString();
        } else if (r.name() == QLatin1String("v") || (r.name() == QLatin1String("t") && tipo == QLatin1String("inlineStr"))) {
            QString texto = r.readElementText();
            if (tipo == QLatin1String("s")) {
                bool ok = false;
                const int i = texto.toInt(&ok);
                if (!ok || i < 0 || i >= compartilhados.size()) throw Excecao(QStringLiteral("A planilha está danificada (célula ") + LetraColuna(coluna) +
                                                                          QString::number(linha) + QStringLiteral(")."));
                texto = compartilhados[i];
            }
            if (linha <= 0 || coluna <= 0) continue;
            while (p.linhas.size() < linha) p.linhas << QStringList();
            QStringList &l = p.linhas[linha - 1];
            while (l.size() < coluna) l << QString();
            l[coluna - 1] += texto;
        }
    }
    if (r.hasError()) throw Excecao(QStringLiteral("A planilha está danificada: ") + r.errorString());
    return p;
}

TPlanilhaLida lerCsv(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw Excecao(QStringLiteral("Não foi possível abrir o arquivo \"") + arquivo + QStringLiteral("\": ") + f.errorString());
    const QByteArray dados = f.readAll();
    if (dados.contains('\0')) throw Excecao(mensagemNaoPlanilha(arquivo));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8(dados);
    if (utf8.hasError()) texto = QString::fromLatin1(dados);
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    TPlanilhaLida p;
    QStringList linha;
    QString celula;
    bool aspas = false;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (aspas) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < texto.size() && texto[i + 1] == QLatin1Char('"')) {
                    celula += c;
                    ++i;
                } else {
                    aspas = false;
                }
            } else {
                celula += c;
            }
        } else if (c == QLatin1Char('"') && celula.isEmpty()) {
            aspas = true;
        } else if (c == QLatin1Char(';')) {
            linha << celula;
            celula.clear();
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < texto.size() && texto[i + 1] == QLatin1Char('\n')) ++i;
            linha << celula;
            celula.clear();
            p.linhas << linha;
            linha.clear();
        } else {
            celula += c;
        }
    }
    if (!celula.isEmpty() || !linha.isEmpty()) {
        linha << celula;
        p.linhas << linha;
    }
    return p;
}

} // namespace

QString TPlanilhaLida::celula(int linha, int coluna) const
{
    if (linha < 1 || linha > linhas.size()) return {};
    const QStringList &l = linhas[linha - 1];
    return coluna >= 1 && coluna <= l.size() ? l[coluna - 1].trimmed() : QString();
}

QString LetraColuna(int coluna)
{
    QString s;
    for (int c = coluna; c > 0; c = (c - 1) / 26) s.prepend(QChar(u'A' + (c - 1) % 26));
    return s;
}

QDateTime DataHoraCelula(const QString &texto)
{
    const QString t = texto.trimmed();
    static const QRegularExpression serial(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    if (serial.match(t).hasMatch()) {
        const double dias = t.toDouble();
        if (dias < 1 || dias > 2958465) return {};
        const qint64 segundos = qRound64(dias * 86400.0);
        return QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addSecs(segundos);
    }
    for (const char *f : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return {};
}

TPlanilhaLida LerPlanilha(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.exists()) throw Excecao(QStringLiteral("O arquivo \"") + arquivo + QStringLiteral("\" não existe."));
    if (!f.open(QIODevice::ReadOnly)) throw Excecao(QStringLiteral("Não foi possível abrir o arquivo \"") + arquivo + QStringLiteral("\": ") + f.errorString());
    const QByteArray inicio = f.read(4);
    f.close();
    // a zip (xlsx) starts with "PK\3\4"; anything else is read as text
    if (inicio.startsWith("PK\x03\x04")) return lerXlsx(arquivo);
    if (QFileInfo(arquivo).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0 ||
        QFileInfo(arquivo).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0)
        throw Excecao(mensagemNaoPlanilha(arquivo));
    return lerCsv(arquivo);
}
