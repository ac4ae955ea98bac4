#include "framework/input/DataEmBranco.h"

#include "framework/forms/Mensagem.h"
#include "framework/grid/EditorCelula.h"
#include "framework/input/TratamentoTeclas.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>

namespace {
constexpr char kNomeFiltroDigitacaoData[] = "zv_digitacao_data";

// One section of the display format: its letter and how many times it repeats ("dd" is d, 2).
struct TSecaoFormatoData {
    QChar letra;
    int repeticoes = 0;
};

// The sections of a display format in order; quoted texts and separators are no sections.
QList<TSecaoFormatoData> SecoesFormatoData(const QString &formato)
{
    static const QString letras = QStringLiteral("dMyhHmszaAt");
    QList<TSecaoFormatoData> secoes;
    bool aspas = false;
    for (qsizetype i = 0; i < formato.size(); ++i) {
        const QChar c = formato[i];
        if (c == u'\'') {
            aspas = !aspas;
            continue;
        }
        if (aspas || !letras.contains(c)) continue;
        qsizetype j = i;
        while (j + 1 < formato.size() && formato[j + 1] == c) ++j;
        secoes.append({c, int(j - i + 1)});
        i = j;
    }
    return secoes;
}

// How many digits a numeric section holds and its greatest value; 0 digits for a section typed
// by name (month names, weekdays, AM/PM), which Qt's own typing keeps.
struct TDigitosSecao {
    int digitos = 0;
    int maior = 0;
};

TDigitosSecao DigitosSecao(const TSecaoFormatoData &s)
{
    switch (s.letra.unicode()) {
    case u'd': return s.repeticoes <= 2 ? TDigitosSecao{2, 31} : TDigitosSecao{};
    case u'M': return s.repeticoes <= 2 ? TDigitosSecao{2, 12} : TDigitosSecao{};
    case u'y': return s.repeticoes == 2 ? TDigitosSecao{2, 99} : s.repeticoes == 4 ? TDigitosSecao{4, 9999} : TDigitosSecao{};
    case u'h': case u'H': return {2, 23};
    case u'm': case u's': return {2, 59};
    case u'z': return {3, 999};
    default: return {};
    }
}

// The date edit's typing: Tab leaves, a click selects the whole date, the arrows, Home and End
// a section, digits fill the sections in turn.
class TFiltroDigitacaoData : public QObject {
public:
    explicit TFiltroDigitacaoData(QDateTimeEdit *data) : QObject(data), m_data(data)
    {
        setObjectName(QLatin1String(kNomeFiltroDigitacaoData));
        data->installEventFilter(this);
        m_edicao = data->findChild<QLineEdit *>();
        if (m_edicao) m_edicao->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (!m_data) return false;
        if (objeto == m_data.data()) {
            switch (evento->type()) {
            case QEvent::KeyPress: return tecla(static_cast<QKeyEvent *>(evento));
            case QEvent::FocusIn:
            case QEvent::FocusOut: recomecar(); break;
            default: break;
            }
        } else if (objeto == m_edicao.data()) {
            if (evento->type() == QEvent::MouseButtonPress) recomecar();
            else if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton)
                // wherever the press put the cursor (the day, the month, past the text), the
                // whole date is selected, as by Ctrl+A: the digits that follow are the date
                m_edicao->selectAll();
        }
        return false;
    }

private:
    void recomecar()
    {
        m_digitados.clear();
        m_secaoDigitada = -1;
        m_diaDesejado = 0;
        m_mesDesejado = 0;
        m_digitando = false;
    }

    bool tudoSelecionado() const { return m_edicao && m_edicao->hasSelectedText() && m_edicao->selectedText() == m_edicao->text(); }

    // the edit shows its blank (no date): its special text at its least value
    bool emBranco() const { return !m_data->specialValueText().isEmpty() && m_data->dateTime() == m_data->minimumDateTime(); }

    void selecionarSecao(int indice)
    {
        if (indice < 0 || indice >= m_data->sectionCount()) return;
        m_data->setCurrentSectionIndex(indice);
        m_data->setSelectedSection(m_data->sectionAt(indice));
    }

    bool tecla(QKeyEvent *evento)
    {
        const Qt::KeyboardModifiers mods = evento->modifiers() & ~Qt::KeypadModifier;
        const bool comando = mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const int k = evento->key();
        // (in a grid's cell the editor's Tab is the grid's: on to the next cell)
        if ((k == Qt::Key_Tab || k == Qt::Key_Backtab) && !comando && !EhEditorCelula(m_data)) {
            recomecar();
            SairPeloTab(m_data, k == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
            return true;
        }
        if ((k == Qt::Key_Home || k == Qt::Key_End) && mods == Qt::NoModifier) {
            recomecar();
            selecionarSecao(k == Qt::Key_Home ? 0 : m_data->sectionCount() - 1);
            return true;
        }
        // the arrows choose the section: from the whole date, Left the first and Right the last
        if ((k == Qt::Key_Left || k == Qt::Key_Right) && mods == Qt::NoModifier) {
            const bool tudo = tudoSelecionado();
            recomecar();
            const int atual = m_data->currentSectionIndex();
            if (tudo) selecionarSecao(k == Qt::Key_Left ? 0 : m_data->sectionCount() - 1);
            else selecionarSecao(std::clamp(atual + (k == Qt::Key_Left ? -1 : 1), 0, m_data->sectionCount() - 1));
            return true;
        }
        const QString texto = evento->text();
        if (comando || texto.size() != 1 || !texto.front().isDigit() || texto.front().unicode() > u'9') {
            if (k != Qt::Key_Shift && k != Qt::Key_Control && k != Qt::Key_Alt) recomecar();
            return false;
        }
        if (m_data->isReadOnly()) return true;
        return digito(texto.front().unicode() - u'0');
    }

    bool digito(int valor)
    {
        const QList<TSecaoFormatoData> secoes = SecoesFormatoData(m_data->displayFormat());
        // a blank shows no sections, and the whole text selected (a click, Ctrl+A) is the whole
        // date: typing starts from the first section
        const bool tudo = tudoSelecionado();
        const int indice = (emBranco() || tudo) && m_secaoDigitada < 0 ? 0 : m_data->currentSectionIndex();
        if (secoes.size() != m_data->sectionCount() || indice < 0 || indice >= secoes.size()) return false;
        const TDigitosSecao s = DigitosSecao(secoes[indice]);
        if (s.digitos == 0) return false;   // a section typed by name
        if (!m_digitando) {
            // what the edit held before these digits: a date refused goes back to it
            m_digitando = true;
            m_antes = m_data->dateTime();
        }
        if (indice != m_secaoDigitada) {
            m_digitados.clear();
            m_secaoDigitada = indice;
        }
        m_digitados += QChar(char16_t(u'0' + valor));
        const int numero = m_digitados.toInt();
        const bool completa = m_digitados.size() >= s.digitos || (m_digitados.size() == 1 && s.digitos == 2 && numero * 10 > s.maior);
        if (!aplicar(secoes[indice], numero, completa)) {
            recusar();
            return true;
        }
        if (completa) {
            m_digitados.clear();
            m_secaoDigitada = -1;
            selecionarSecao(indice + 1 < secoes.size() ? indice + 1 : indice);
        } else {
            selecionarSecao(indice);
            m_secaoDigitada = indice;
        }
        return true;
    }

    // The section takes the number typed; the year only once complete, day and month as soon
    // as they mean one. False when the date typed is one the edit cannot hold (a year outside
    // its range): it is refused, never brought into the range.
    bool aplicar(const TSecaoFormatoData &secao, int numero, bool completa)
    {
        const QDateTime base = emBranco() ? QDateTime(QDate::currentDate(), QTime(0, 0)) : m_data->dateTime();
        int ano = base.date().year(), mes = m_mesDesejado > 0 ? m_mesDesejado : base.date().month(),
            dia = m_diaDesejado > 0 ? m_diaDesejado : base.date().day();
        QTime hora = base.time();
        bool anoDigitado = false;
        m_recusada = QDateTime();
        switch (secao.letra.unicode()) {
        case u'd':
            if (numero < 1) return true;
            dia = m_diaDesejado = numero;
            break;
        case u'M':
            if (numero < 1) return true;
            mes = m_mesDesejado = numero;
            break;
        case u'y':
            if (!completa) return true;
            ano = secao.repeticoes == 2 ? 2000 + numero : numero;
            if (ano < 1) return false;
            anoDigitado = true;
            break;
        case u'h': case u'H': hora.setHMS(numero, hora.minute(), hora.second(), hora.msec()); break;
        case u'm': hora.setHMS(hora.hour(), numero, hora.second(), hora.msec()); break;
        case u's': hora.setHMS(hora.hour(), hora.minute(), numero, hora.msec()); break;
        case u'z': hora.setHMS(hora.hour(), hora.minute(), hora.second(), numero); break;
        default: return true;
        }
        const QDate mesInteiro(ano, mes, 1);
        if (!mesInteiro.isValid() || !hora.isValid()) return !anoDigitado;
        const QDateTime nova(QDate(ano, mes, std::min(dia, mesInteiro.daysInMonth())), hora);
        if (nova < m_data->minimumDateTime() || nova > m_data->maximumDateTime()) {
            m_recusada = nova;
            // a day or month typed on the way to the year waits for it
            return !anoDigitado;
        }
        m_data->setDateTime(nova);
        return true;
    }

    // A date the edit cannot hold: said, and the edit back as it was before the digits, the
    // whole date selected to be typed again.
    void recusar()
    {
        const QDateTime recusada = m_recusada;
        const QDateTime antes = m_antes;
        recomecar();
        m_data->setDateTime(antes);
        const QString formato = m_data->displayFormat();
        MostrarMensagem(QStringLiteral("Data inválida: %1. Informe uma data entre %2 e %3.")
                            .arg(recusada.isValid() ? recusada.toString(formato) : QStringLiteral("ano fora do calendário"),
                                 m_data->minimumDateTime().toString(formato), m_data->maximumDateTime().toString(formato)),
                        tmAdvertencia);
        if (m_data && m_edicao) {
            m_data->activateWindow();
            m_data->setFocus(Qt::OtherFocusReason);
            m_edicao->selectAll();
        }
    }

    QPointer<QDateTimeEdit> m_data;
    QPointer<QLineEdit> m_edicao;
    QString m_digitados;      // digits typed so far into the section being typed
    int m_secaoDigitada = -1;
    int m_diaDesejado = 0;    // the day typed, kept while month and year follow
    int m_mesDesejado = 0;    // the month typed, kept while the year follows
    bool m_digitando = false; // digits are being typed into the date
    QDateTime m_antes;        // the date before the digits
    QDateTime m_recusada;     // the last date typed that the edit cannot hold
};
} // namespace

void PrepararDigitacaoData(QDateTimeEdit *data)
{
    if (data && !DigitacaoDataPreparada(data)) new TFiltroDigitacaoData(data);
}

bool DigitacaoDataPreparada(const QDateTimeEdit *data)
{
    return data && data->findChild<TFiltroDigitacaoData *>(QLatin1String(kNomeFiltroDigitacaoData), Qt::FindDirectChildrenOnly);
}

void TabSaiDaDataEmBranco(QDateEdit *data) { PrepararDigitacaoData(data); }
