#include "purchasing/orders/frete/LeitorPlanilha.h"

#include "framework/core/Excecao.h"
#include "framework/text/LeituraExterna.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <unzip.h>

namespace {

QString mensagemNaoPlanilha(const QString &arquivo)
{
    return QStringLiteral("O arquivo \"") + QFileInfo(arquivo).fileName() +
           QStringLiteral("\" não é uma planilha que o sistema leia (.xlsx ou .csv separado por ponto e vírgula).");
}

[[noreturn]] void recusarPlanilha(const QString &motivo)
{
    throw Excecao(QStringLiteral("A planilha não pode ser importada: ") + motivo);
}

// one part of the zip, empty when absent; a part that inflates past the limit is refused as
// soon as it is seen (the size its header announces) or as it is read (the bytes it really gives)
QByteArray lerParteZip(unzFile zip, const QString &nome)
{
    if (unzLocateFile(zip, nome.toUtf8().constData(), 2) != UNZ_OK) return {};
    const auto excede = [&nome] {
        recusarPlanilha(QStringLiteral("a parte \"%1\" descompactada passa de %2 MB.").arg(nome).arg(TamanhoMaximoPartePlanilha / (1024 * 1024)));
    };
    unz_file_info64 info;
    const bool comInfo = unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK;
    if (comInfo && info.uncompressed_size > quint64(TamanhoMaximoPartePlanilha)) excede();
    if (unzOpenCurrentFile(zip) != UNZ_OK) return {};
    struct FecharParte {
        unzFile z;
        ~FecharParte() { unzCloseCurrentFile(z); }
    } fecharParte{zip};
    QByteArray dados;
    if (comInfo) dados.reserve(qsizetype(info.uncompressed_size));
    char buffer[65536];
    int lidos = 0;
    while ((lidos = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0) {
        if (dados.size() + lidos > TamanhoMaximoPartePlanilha) excede();
        dados.append(buffer, lidos);
    }
    if (lidos < 0) return {};
    return dados;
}

// A part refused by the outside-XML limits while it was read (its nesting, a DOCTYPE, an
// entity): the reading stopped there, the part is named.
void conferirParte(const TLeitorXMLExterno &r, const QString &nome)
{
    if (r.recusado()) recusarPlanilha(QStringLiteral("a parte \"%1\": ").arg(nome) + r.motivoRecusa() + u'.');
}

[[noreturn]] void recusarReferencia(const QString &ref)
{
    recusarPlanilha(QStringLiteral("a referência de célula \"%1\" passa do limite de uma planilha (coluna %2, linha %3).")
                        .arg(ref.left(20), LetraColuna(ColunaMaximaPlanilha))
                        .arg(LinhaMaximaPlanilha));
}

// "B12" → column 2 (the row is checked against the limit too); a reference past the sheet's
// limits is refused before any number can overflow
int colunaDaReferencia(const QString &ref)
{
    int c = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i) {
        const QChar ch = ref[i].toUpper();
        if (ch < u'A' || ch > u'Z') recusarReferencia(ref);
        c = c * 26 + (ch.unicode() - 'A' + 1);
        if (c > ColunaMaximaPlanilha) recusarReferencia(ref);
    }
    qint64 linha = 0;
    for (; i < ref.size() && ref[i].isDigit(); ++i) {
        linha = linha * 10 + ref[i].digitValue();
        if (linha > LinhaMaximaPlanilha) recusarReferencia(ref);
    }
    return c;
}

// the number of a <row r="...">: 1 to the sheet's last row
int linhaDaReferencia(const QString &n)
{
    bool ok = false;
    const qlonglong l = n.size() > 12 ? -1 : n.toLongLong(&ok);
    if (!ok || l < 1 || l > LinhaMaximaPlanilha) recusarPlanilha(QStringLiteral("o número de linha \"%1\" passa do limite de uma planilha (linha %2).").arg(n.left(20)).arg(LinhaMaximaPlanilha));
    return int(l);
}

QStringList textosCompartilhados(const QByteArray &xml)
{
    QStringList textos;
    if (xml.isEmpty()) return textos;   // a workbook without shared texts
    TLeitorXMLExterno r(xml);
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
            if (textos.size() >= CelulasMaximasPlanilha)
                recusarPlanilha(QStringLiteral("a planilha tem mais de %1 textos.").arg(CelulasMaximasPlanilha));
            textos << atual;
            dentro = false;
        }
    }
    conferirParte(r, QStringLiteral("xl/sharedStrings.xml"));
    if (r.hasError()) throw Excecao(QStringLiteral("A planilha está danificada (textos): ") + r.errorString());
    return textos;
}

// the first sheet's part name through the workbook and its relations
QString primeiraFolha(unzFile zip)
{
    QString id;
    {
        TLeitorXMLExterno r(lerParteZip(zip, QStringLiteral("xl/workbook.xml")));
        while (!r.atEnd() && id.isEmpty()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("sheet"))
                for (const QXmlStreamAttribute &a : r.attributes())
                    if (a.name() == QLatin1String("id")) id = a.value().toString();
        }
        conferirParte(r, QStringLiteral("xl/workbook.xml"));
    }
    if (!id.isEmpty()) {
        TLeitorXMLExterno r(lerParteZip(zip, QStringLiteral("xl/_rels/workbook.xml.rels")));
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("Relationship") && r.attributes().value(QStringLiteral("Id")) == id) {
                QString alvo = r.attributes().value(QStringLiteral("Target")).toString();
                if (alvo.startsWith(QLatin1Char('/'))) return alvo.mid(1);
                return QStringLiteral("xl/") + alvo;
            }
        }
        conferirParte(r, QStringLiteral("xl/_rels/workbook.xml.rels"));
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
    TLeitorXMLExterno r(xml);
    int linha = 0, coluna = 0;
    qint64 celulas = 0;
    QString tipo;
    // a cell's value is written once: a second cell element naming a filled reference is refused
    // (the parts of one inline text are joined)
    QSet<qint64> preenchidas;
    bool valorNaCelula = false;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        if (r.name() == QLatin1String("row")) {
            const QString n = r.attributes().value(QStringLiteral("r")).toString();
            linha = n.isEmpty() ? linhaDaReferencia(QString::number(linha + 1)) : linhaDaReferencia(n);
            coluna = 0;
        } else if (r.name() == QLatin1String("c")) {
            const QString ref = r.attributes().value(QStringLiteral("r")).toString();
            coluna = ref.isEmpty() ? coluna + 1 : colunaDaReferencia(ref);
            if (coluna > ColunaMaximaPlanilha) recusarReferencia(LetraColuna(coluna) + QString::number(linha));
            tipo = r.attributes().value(QStringLiteral("t")).toString();
            valorNaCelula = false;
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
            if (!valorNaCelula && preenchidas.contains(qint64(linha) * (ColunaMaximaPlanilha + 1) + coluna))
                recusarPlanilha(QStringLiteral("a célula %1%2 aparece mais de uma vez.").arg(LetraColuna(coluna)).arg(linha));
            if (p.caracteres + texto.size() > TextoMaximoPlanilha)
                recusarPlanilha(QStringLiteral("o texto das células passa de %1 caracteres (a célula %2%3 passa do limite).")
                                    .arg(TextoMaximoPlanilha)
                                    .arg(LetraColuna(coluna))
                                    .arg(linha));
            p.caracteres += texto.size();
            // every row and cell slot the sheet makes us hold is counted before it is made
            qint64 novas = qMax<qint64>(0, linha - p.linhas.size());
            if (linha <= p.linhas.size()) novas += qMax<qint64>(0, coluna - p.linhas[linha - 1].size());
            else novas += coluna;
            if (celulas + novas > CelulasMaximasPlanilha)
                recusarPlanilha(QStringLiteral("a planilha ocupa mais de %1 células (a célula %2%3 passa do limite).")
                                    .arg(CelulasMaximasPlanilha)
                                    .arg(LetraColuna(coluna))
                                    .arg(linha));
            celulas += novas;
            while (p.linhas.size() < linha) p.linhas << QStringList();
            QStringList &l = p.linhas[linha - 1];
            while (l.size() < coluna) l << QString();
            if (valorNaCelula) {
                l[coluna - 1] += texto;
            } else {
                l[coluna - 1] = texto;
                preenchidas.insert(qint64(linha) * (ColunaMaximaPlanilha + 1) + coluna);
                valorNaCelula = true;
            }
        }
    }
    conferirParte(r, folha);
    if (r.hasError()) throw Excecao(QStringLiteral("A planilha está danificada: ") + r.errorString());
    return p;
}

TPlanilhaLida lerCsv(const QString &arquivo)
{
    const QByteArray dados = LerArquivoExterno(arquivo, TamanhoMaximoPartePlanilha);
    if (dados.contains('\0')) throw Excecao(mensagemNaoPlanilha(arquivo));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8(dados);
    if (utf8.hasError()) texto = QString::fromLatin1(dados);
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    TPlanilhaLida p;
    p.caracteres = texto.size();   // the cells hold no more than the file's text
    QStringList linha;
    QString celula;
    bool aspas = false;
    qint64 celulas = 0;
    const auto contar = [&celulas] {
        if (++celulas > CelulasMaximasPlanilha) recusarPlanilha(QStringLiteral("a planilha ocupa mais de %1 células.").arg(CelulasMaximasPlanilha));
    };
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
            contar();
            linha << celula;
            celula.clear();
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < texto.size() && texto[i + 1] == QLatin1Char('\n')) ++i;
            contar();
            contar();   // the row itself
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
