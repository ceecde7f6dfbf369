#include "form1.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "report_list_view.h"
#include "twips.h"
#include "window_services.h"

namespace {

struct Box {
    int left, top, width, height;  // twips
};

template <typename Control>
Control* place(Control* control, Box box, bool visible = true) {
    control->setGeometry(Twips{box.left}.toScreenPixels(), Twips{box.top}.toScreenPixels(),
                         Twips{box.width}.toScreenPixels(), Twips{box.height}.toScreenPixels());
    control->setVisible(visible);
    return control;
}

QLineEdit* textBox(QWidget* parent, Box box, const QString& text, bool visible, int maxLength = 0) {
    auto* edit = place(new QLineEdit(text, parent), box, visible);
    if (maxLength > 0) {
        edit->setMaxLength(maxLength);
    }
    return edit;
}

QLabel* label(QWidget* parent, Box box, const QString& caption, bool visible) {
    auto* l = place(new QLabel(caption, parent), box, visible);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QPushButton* button(QWidget* parent, Box box, const QString& caption, bool enabled) {
    auto* b = place(new QPushButton(caption, parent), box);
    // Enter and Escape press no button of this window.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setEnabled(enabled);
    return b;
}

// Tab enters an option group at its chosen button only, as on the operator's usual desktop;
// the arrow keys move the choice within the group.
void keepTabOnChosenOption(std::initializer_list<QRadioButton*> group) {
    for (QRadioButton* option : group) {
        const auto follow = [option](bool chosen) {
            option->setFocusPolicy(chosen ? Qt::StrongFocus : Qt::ClickFocus);
        };
        follow(option->isChecked());
        QObject::connect(option, &QRadioButton::toggled, option, follow);
    }
}

}  // namespace

Form1::Form1(WindowServices& services, QWidget* parent) : QWidget(parent), services_(services) {
    setWindowTitle(QStringLiteral("Gera cartelas numeradas"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.ico")));
    resize(Twips{7935}.toScreenPixels(), Twips{3690}.toScreenPixels());
    // The captions were sized for a small sans-serif face; Liberation Sans keeps them whole.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));

    // Labels first, so that every other control lies over them.
    Label1[0] = label(this, {240, 300, 855, 255}, QStringLiteral("DE"), true);
    Label1[1] = label(this, {1980, 300, 195, 255}, QStringLiteral("A"), true);
    Label1[2] = label(this, {180, 720, 2175, 255}, QStringLiteral("CABEÇALHO"), false);
    Label1[3] = label(this, {180, 1380, 2175, 255}, QStringLiteral("VALE"), false);
    Label1[4] = label(this, {5100, 360, 615, 255}, QStringLiteral("VALOR"), false);
    Label1[5] = label(this, {180, 1980, 2175, 255}, QStringLiteral("CONCORRE DIA"), false);

    Text1 = textBox(this, {600, 240, 1275, 375}, QStringLiteral("1"), true);
    Text2 = textBox(this, {2280, 240, 1275, 375}, QStringLiteral("100"), true);
    QFont rangeFont(QStringLiteral("MS Sans Serif"));
    rangeFont.setPointSizeF(9.75);
    rangeFont.setBold(true);
    Text1->setFont(rangeFont);
    Text2->setFont(rangeFont);

    Command1 = button(this, {300, 840, 1035, 495}, QStringLiteral("Gerar >"), true);
    List1 = place(new ReportListView(this), {60, 1440, 7695, 1755});
    Text3 = textBox(this, {180, 960, 4515, 315},
                    QStringLiteral("PREFEITURA DO MUNICÍPIO DE QUIRANDELO"), false, 60);
    Text4 = textBox(this, {5760, 300, 1695, 315}, QStringLiteral("R$ 2,00"), false);
    Text5 = textBox(this, {180, 1620, 7335, 315}, QString(), false, 50);
    Text6 = textBox(this, {180, 2220, 4335, 315}, QString(), false, 45);
    Text7 = textBox(this, {3960, 240, 735, 375}, QString(), false);
    Command2 = button(this, {2520, 840, 2235, 495}, QStringLiteral("Pronto para Imprimir"), false);
    Command3 = button(this, {1380, 840, 1095, 495}, QStringLiteral("Gravar >"), false);

    pbr = place(new QProgressBar(this), {120, 3240, 7635, 315});
    pbr->setRange(0, 100);
    pbr->setValue(0);
    pbr->setTextVisible(false);

    Option2 = place(new QRadioButton(QStringLiteral("Comb. Administração"), this),
                    {5280, 240, 2055, 255});
    Option1 =
        place(new QRadioButton(QStringLiteral("Comb. Almoxarife"), this), {5280, 600, 2055, 255});
    Option3 = place(new QRadioButton(QStringLiteral("Gás e água"), this), {5280, 960, 2055, 255});
    Option2->setChecked(true);
    keepTabOnChosenOption({Option2, Option1, Option3});

    QWidget* const tabOrder[] = {Text1, Text2, Command1, List1,    Text3,   Text4,   Text5,
                                 Text6, Text7, Command2, Command3, Option2, Option1, Option3};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    Text1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
}
